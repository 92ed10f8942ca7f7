/*
 * Launches the real game under the step-by-step Driver and gives tests ways to wait for it and
 * answer it. The waits run steps until a condition on the scene, the popup stack, touch input and
 * the busy indicator holds, while the purchase and advert answers are taps on the controls a
 * player would use.
 */
#include "tools/drive/game/GameDriver.h"

#include <fmt/format.h>

#include "Launch.h"
#include "app/adverts/AdvertCard.h"
#include "engine/core/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "framework/PrefsManager.h"
#include "ui/AlertManager.h"
#include "ui/CommonIndicatorManager.h"

namespace torqlet {
namespace {

constexpr double kPopupOpeningSeconds = 0.4;

}  // namespace

// The asset override and the data folder are installed before LaunchGame, so that the launch
// already finds them. Preferences and language follow it but come before the first Step. A
// language that is already set wins over options.language.
GameDriver::GameDriver(const DriveOptions& options) : Driver(options.now, options.seed) {
  if (options.assets) Assets::Instance().AddOverride(*options.assets);
  if (options.dataDir) Runtime::Install(std::make_unique<DataFolder>(*options.dataDir));
  LaunchGame(options.settings);
  for (const auto& [key, value] : options.prefs) Preferences::Instance().Set(key, value);
  if (options.language && !PrefsManager::HasLang()) PrefsManager::SetLangType(static_cast<int>(*options.language));
  if (options.testLanguage) LangPack::UseTestLanguage(true);
  if (options.launched) options.launched();
  Step();
}

GameDriver::~GameDriver() {
  if (!m_isKilled) Stage::Instance().Quit();
}

const std::string& GameDriver::SceneName() const {
  return Stage::Instance().SceneName();
}

std::vector<std::string> GameDriver::Popups() const {
  std::vector<std::string> kinds;
  for (const auto& popup : PopupUI::popupStack()) kinds.emplace_back(EnumName(popup->popupType()));
  return kinds;
}

bool GameDriver::IsBusy() const {
  return CommonIndicatorManager::IsShowIndicator();
}

std::optional<std::string> GameDriver::Alert() const {
  return AlertManager::Shown();
}

void GameDriver::WaitForScene(std::string_view name, double limitSeconds) {
  WaitUntil([&] { return SceneName() == name && Input::Instance().IsTouchEnabled() && !IsBusy(); }, limitSeconds);
}

void GameDriver::WaitForPopup(PopupType type, double limitSeconds) {
  // The popup has to be on top: one that another popup covers does not count.
  const auto isOnTop = [&] {
    const auto& stack = PopupUI::popupStack();
    return !stack.empty() && stack.back()->popupType() == type && Input::Instance().IsTouchEnabled() && !IsBusy();
  };
  try {
    WaitUntil(isOnTop, limitSeconds);
  } catch (const DriveError&) {
    // Replaces the plain timeout with an error that names the popups open instead, bottom first.
    throw DriveError(fmt::format("{} did not open; open are [{}]", EnumName(type), fmt::join(Popups(), ", ")));
  }
  // Comes on top of limitSeconds, which covers only the wait for the popup to be on top and
  // touchable.
  Wait(kPopupOpeningSeconds);
}

// The Ref turns empty when the card is gone, and that is what ends the wait. One more step lets
// the game act on it.
void GameDriver::WatchAdvert() {
  const Ref<AdvertCard> card = Visible<AdvertCard>();
  WaitUntil([&] { return !card; });
  Step();
}

void GameDriver::AbortAdvert() {
  Tap("AdvertCard.onClickClose");
  Step();
}

void GameDriver::ConfirmPurchase() {
  // The sheet may only just have been asked for, so it gets its opening time before the tap.
  Wait(kPopupOpeningSeconds);
  Tap("TestStoreSheet.onClickConfirm");
}

void GameDriver::CancelPurchase() {
  Wait(kPopupOpeningSeconds);
  Tap("TestStoreSheet.onClickClose");
}

Ref<PopupUI> GameDriver::Open(PopupType type, std::shared_ptr<PopupData> data, Action ok) {
  const auto popup = PopupUI::ShowPopup(type, std::move(data), std::move(ok));
  Wait(kPopupOpeningSeconds);
  return popup;
}

}  // namespace torqlet
