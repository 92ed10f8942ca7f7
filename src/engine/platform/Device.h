#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torqlet {

enum class SystemLanguage {
  Korean,
  English,
  ChineseSimplified,
  ChineseTraditional,
  Thai,
  Spanish,
  Italian,
  German,
  Other
};

/// The language of a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The machine the game runs on. This class leaves the desktop alone, as tests and the driver need: its clipboard is
/// its own and links are only noted. The game installs a DesktopDevice in its place.
class Device {
 public:
  Device();
  virtual ~Device() = default;

  static Device& Instance();

  /// Random, made on first use and kept in a file of its own, so that it outlives a wipe of the saved game.
  const std::string& Identifier();
  /// For what can be fetched again. It may not exist yet.
  std::filesystem::path CacheFolder() const;
  /// Always true with a game server in this process or on this machine.
  bool IsNetworkReachable() const;

  virtual std::string Clipboard() const { return m_clipboard; }
  virtual void SetClipboard(std::string_view text) { m_clipboard = text; }

  /// Holds off the screen saver for the rest of the run.
  virtual void KeepScreenAwake() {}

  /// Opens a web or mailto link. Any other is refused.
  bool OpenURL(std::string_view url);
  const std::vector<std::string>& OpenedLinks() const { return m_openedLinks; }

  /// From LC_ALL, LC_MESSAGES or LANG.
  SystemLanguage systemLanguage;
  /// When set, this is the answer of IsNetworkReachable.
  std::optional<bool> forcedReachability;

 protected:
  virtual bool Launch(const std::string& /*url*/) { return true; }

 private:
  std::string m_identifier;
  std::string m_clipboard;
  std::vector<std::string> m_openedLinks;
};

}  // namespace torqlet
