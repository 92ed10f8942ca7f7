/*
 * Builds a mailbox letter from one JSON object of the server's reply and chooses the text to show.
 * The constructor maps language names to LangType and keeps one text for each, in the order they
 * first came. text() searches that list, so the order decides its last fallback.
 */
#include "player/online/Message.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/formats/JSONObject.h"

namespace torqlet {
namespace {

using Text = std::pair<LangType, std::string>;

LangType LanguageNamed(std::string_view name) {
  constexpr std::pair<std::string_view, LangType> kNames[] = {
      {"KOREAN", LangType::KOR}, {"CHINESE", LangType::CHI_S}, {"CHINESE_TRADITIONAL", LangType::CHI_T},
      {"THAI", LangType::THA},   {"SPANISH", LangType::ESP},   {"ITALIAN", LangType::ITA},
      {"GERMAN", LangType::GER}};
  const auto* found = std::ranges::find(kNames, name, &std::pair<std::string_view, LangType>::first);
  // Every name outside the table counts as English, "ENGLISH" itself included.
  return found == std::end(kNames) ? LangType::ENG : found->second;
}

/// Reads "days/hours/minutes/seconds".
TimeSpan ParseTimeLeft(std::string_view text) {
  const auto parts = Split(text, '/');
  // Anything but four parts gives an empty span. A part that is no number counts as 0, so
  // "1/2/x/30" is 1 day, 2 hours and 30 seconds.
  if (parts.size() != 4) return {};
  const auto part = [&](int index) { return ParseNumber<int>(parts[index]).value_or(0); };
  return TimeSpan::FromDays(part(0)) + TimeSpan::FromHours(part(1)) + TimeSpan::FromMinutes(part(2)) +
         TimeSpan::FromSeconds(part(3));
}

}  // namespace

Message::Message(const JSONObject& json)
    : id(json.GetInt("id")),
      sender(json.GetString("sender")),
      RewardResult(json),
      expireTime(ParseTimeLeft(json.GetString("expireTime"))),
      accepted(json.GetBoolean("accepted")) {
  for (const JSONObject& entry : json.GetJSONList("texts").value_or(std::vector<JSONObject>())) {
    if (!entry.Has("lang")) continue;
    const LangType language = LanguageNamed(entry.GetString("lang"));
    const auto earlier = std::ranges::find(textDict, language, &Text::first);
    // A repeated language reuses its slot, so the later text wins and keeps the earlier one's
    // place.
    Text& slot = earlier == textDict.end() ? textDict.emplace_back() : *earlier;
    slot = {language, entry.GetString("text")};
  }
}

std::string Message::text() const {
  for (const LangType language : {LangPack::langType(), LangType::ENG}) {
    const auto found = std::ranges::find(textDict, language, &Text::first);
    if (found != textDict.end()) return found->second;
  }
  return textDict.empty() ? "" : textDict.front().second;
}

}  // namespace torqlet
