#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "framework/lang/LangPack.h"
#include "tools/drive/Driver.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

struct DriveOptions {
  /// Without one the game starts new in a temporary folder.
  std::optional<std::filesystem::path> dataDir;
  /// Files below it replace the built-in ones of the same path.
  std::optional<std::filesystem::path> assets;
  Settings settings;
  /// Written into the store before the first scene.
  Preferences::Values prefs;
  /// Without one it comes from LANG.
  std::optional<LangType> language = LangType::ENG;
  /// The test language (LangPack::UseTestLanguage) in place of `language`.
  bool testLanguage = false;
  std::uint64_t seed = 1;
  DateTime now{2026, 1, 5, 9};
  /// Runs once the game is there, before its first step.
  std::function<void()> launched;
};

/// The whole game, from its first scene, under a Driver. Destroying it quits the game as closing the window does.
class GameDriver : public Driver {
 public:
  explicit GameDriver(const DriveOptions& options = {});
  ~GameDriver();

  const std::string& SceneName() const;
  /// The kinds of the open popups, bottom first.
  std::vector<std::string> Popups() const;
  bool IsBusy() const;
  std::optional<std::string> Alert() const;

  /// Both also wait until it can be touched.
  void WaitForScene(std::string_view name, double limitSeconds = 20);
  void WaitForPopup(PopupType type, double limitSeconds = 10);

  /// These four answer the video or the store's question that is on screen, and return once the game has heard.
  void WatchAdvert();
  void AbortAdvert();
  void ConfirmPurchase();
  void CancelPurchase();

  // Shortcuts that no player has, for tests and pictures of what lies beyond them.

  /// Logs in under that nickname and opens the main scene, with the opening popups already seen.
  void SkipToGarage(std::string_view nickname = "Redline");
  /// The same, for a player some days in: level 12, money, open slots, and rare cars of every team, some racing.
  void SkipToMidGame(std::string_view nickname = "Redline");
  /// Opens a popup directly and waits until it takes taps.
  Ref<PopupUI> Open(PopupType type, std::shared_ptr<PopupData> data = {}, Action ok = {});

  /// Destroying it then ends the game as a kill does, between two steps: no quit hook runs.
  void Kill() { m_isKilled = true; }

 private:
  bool m_isKilled = false;
};

}  // namespace torqlet
