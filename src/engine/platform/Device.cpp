/*
 * Answers the game's questions about its machine: the language, a lasting identifier, whether the
 * network can be reached and where to cache files. The language is read once, on construction,
 * from the environment, while the identifier is loaded or made on first request and then kept in
 * memory. Links are filtered and noted here before the virtual Launch gets them, so a derived
 * device only has to do the opening.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <linux/if.h>

#include <cstdlib>

#include "engine/core/Assets.h"
#include "engine/core/Crypto.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/platform/Url.h"

namespace torqlet {
namespace {

constexpr std::size_t kIdentifierBytes = 16;

// The first variable that names a language wins. With LC_ALL set to "C.UTF-8" and LANG to
// "de_DE.UTF-8" the result is the latter. The view points into the environment, so it must be used
// before that changes.
std::string_view LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string_view name = value ? value : "";
    // The plain locale is no choice of language.
    if (!name.empty() && name != "C" && name != "POSIX" && !name.starts_with("C.")) return name;
  }
  return {};
}

bool HasNetworkInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Let the transfer find out.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // Masking both flags and comparing with one demands that the interface is running and is not
    // the loopback, which would be up even without a network.
    if ((entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
  }
  return false;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {{"zh_TW", ChineseTraditional},
                                                                        {"zh_HK", ChineseTraditional},
                                                                        {"zh_MO", ChineseTraditional},
                                                                        {"zh", ChineseSimplified},
                                                                        {"ko", Korean},
                                                                        {"en", English},
                                                                        {"th", Thai},
                                                                        {"es", Spanish},
                                                                        {"it", Italian},
                                                                        {"de", German}};
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view alone = withRegion.substr(0, withRegion.find('_'));
  for (const auto& [name, language] : kLanguages) {
    // "zh_TW.UTF-8" is tried as "zh_TW" and as "zh" against each row in turn, so the rows with a
    // region must stand before the plain "zh". "de_AT" has no row of its own and matches through
    // "de".
    if (name == withRegion || name == alone) return language;
  }
  return Other;
}

Device::Device() : systemLanguage(LanguageOfLocale(LocaleName())) {}

Device& Device::Instance() {
  return Runtime::Get<Device>();
}

const std::string& Device::Identifier() {
  if (!m_identifier.empty()) return m_identifier;
  const std::filesystem::path file = DataFolder::Instance() / "device-id";
  m_identifier = Trim(ReadFile(file).value_or(""));
  // A file that is absent or holds only white space gets a new identifier. If writing fails, the
  // identifier still holds for this run, but the next run will make another.
  if (m_identifier.empty()) {
    m_identifier = Crypto::ToHex(Crypto::RandomBytes(kIdentifierBytes));
    if (!WriteFileAtomically(file, m_identifier + '\n')) Log::Error("{} cannot be written", file.native());
  }
  return m_identifier;
}

std::filesystem::path Device::CacheFolder() const {
  return DataFolder::Instance() / "cache";
}

bool Device::IsNetworkReachable() const {
  if (forcedReachability) return *forcedReachability;
  const Settings& settings = Settings::Instance();
  // The interfaces are looked at last, as a server on this machine can be reached without any of
  // them.
  return settings.UsesEmbeddedServer() || Url::IsLoopback(settings.serverUrl) || HasNetworkInterface();
}

bool Device::OpenURL(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Warning("\"{}\" is not a link that the game opens", url);
    return false;
  }
  // The link is noted before it is launched, so OpenedLinks also holds those that failed to open,
  // but not those refused above.
  return Launch(m_openedLinks.emplace_back(url));
}

}  // namespace torqlet
