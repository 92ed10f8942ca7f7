/*
 * Reads and serves the texts that table rows share. Init fills one array slot for each language,
 * and the getters pick the slot of the language current at the time of the call, so a change of
 * language needs no reload.
 */
#include "framework/tables/KWEntity.h"

#include <fmt/format.h>

#include "engine/core/Utf8.h"
#include "framework/util/Parsing.h"

namespace torqlet {
namespace {

/// Korean is in the column itself ("Name"), every other language in one with its name added ("Name_ENG").
std::array<std::string, kLanguageCount> ReadTexts(const JSONObject& data, std::string_view column) {
  std::array<std::string, kLanguageCount> texts;
  for (int number = 0; number < kLanguageCount; ++number) {
    // The loop number is both the language's enum value and its slot, which the getters rely on.
    const auto language = static_cast<LangType>(number);
    const auto name =
        language == LangType::KOR ? std::string(column) : fmt::format("{}_{}", column, EnumName(language));
    texts[number] = Util::WithLineBreaks(data.GetString(name));
  }
  return texts;
}

}  // namespace

void KWEntity::Init(const JSONObject& data) {
  id = data.GetInt("ID", kNoId);
  m_names = ReadTexts(data, "Name");
  m_descs = ReadTexts(data, "Desc");
  // Comes last, so an override can already use the id and the texts.
  setDatas(data);
}

std::string KWEntity::name(std::int64_t count) const {
  return LangPack::Marked(LangPack::ForCount(m_names[static_cast<int>(LangPack::langType())], count));
}

std::string KWEntity::localName() const {
  if (LangPack::langType() == LangType::ENG) return "";
  std::string local = name();
  // Upper case serves the comparison only; the name is returned as it was.
  return Utf8::ToUpper(local) == Utf8::ToUpper(name_eng()) ? "" : local;
}

std::string KWEntity::descript() const {
  return LangPack::Marked(m_descs[static_cast<int>(LangPack::langType())]);
}

}  // namespace torqlet
