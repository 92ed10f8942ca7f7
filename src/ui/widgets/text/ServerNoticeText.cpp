/*
 * Chooses and writes the notice once, at the start, so a later change of the settings does not
 * reach the label.
 */
#include "ui/widgets/text/ServerNoticeText.h"

#include "engine/core/Settings.h"
#include "engine/scene/Bind.h"
#include "framework/lang/LangPack.h"

namespace torqlet {
namespace {

/// The address without its scheme, as a player would say it.
std::string ServerName(std::string_view url) {
  // The 3 is the length of the separator; an address without one keeps its beginning.
  if (const auto scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
  while (url.ends_with('/')) url.remove_suffix(1);
  return std::string(url);
}

}  // namespace

TQ_BIND(ServerNoticeText, localKey, sharedKey);

void ServerNoticeText::HandleStart() {
  const Settings& settings = Settings::Instance();
  Write(settings.UsesEmbeddedServer() ? LangPack::Get(localKey)
                                      : LangPack::Format(sharedKey, ServerName(settings.serverUrl)));
}

}  // namespace torqlet
