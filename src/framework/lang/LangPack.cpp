/*
 * Holds the texts of the current language and looks them up by key. Each load goes through Reload,
 * which empties the dictionary, parses the table files for the language stored in PrefsManager and
 * has the labels look their texts up again; a lookup before any load starts one itself. A change
 * of language therefore stores the choice first, then loads, then announces the change. Plural
 * forms and the marks of the test language are applied at lookup, so the dictionary keeps the
 * texts without them.
 */
#include "framework/lang/LangPack.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/Runtime.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Device.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/TextSource.h"
#include "framework/PrefsManager.h"
#include "framework/formats/TextFile.h"
#include "framework/resources/DownloadCache.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/util/Parsing.h"

namespace torqlet {
namespace {

struct State {
  LangPack::Dictionary mDictionary;
  LangPack::Dictionary mFonts;
  // The enum name of the language, such as "ENG", by which the font is found and the atlases to
  // keep are told apart.
  std::string mLanguage;
  // False makes the next lookup through dictionary() load the table.
  bool isLoadTable = false;
  bool isTestLanguage = false;
  Signal<> changed;
};

State& Pack() {
  return Runtime::Get<State>();
}

std::string_view FontName(LangType language) {
  if (language == LangType::KOR) return "NanumSquareB";
  return language == LangType::THA ? "NotoSansThai-Bold" : "NotoSans-Bold";
}

void LoadFont() {
  for (int number = 0; number < kLanguageCount; ++number) {
    const auto language = static_cast<LangType>(number);
    Pack().mFonts[std::string(EnumName(language))] = FontName(language);
  }
}

LangType FirstLanguage() {
  switch (Device::Instance().systemLanguage) {
    case SystemLanguage::Korean:
      return LangType::KOR;
    case SystemLanguage::ChineseSimplified:
      return LangType::CHI_S;
    case SystemLanguage::ChineseTraditional:
      return LangType::CHI_T;
    case SystemLanguage::Thai:
      return LangType::THA;
    case SystemLanguage::Spanish:
      return LangType::ESP;
    case SystemLanguage::Italian:
      return LangType::ITA;
    case SystemLanguage::German:
      return LangType::GER;
    default:
      return LangType::ENG;
  }
}

/// The header of one file: which cells hold the key and the current language.
struct Columns {
  explicit Columns(const std::vector<std::string_view>& header) : count(header.size()) {
    for (std::size_t column = 0; column < count; ++column) {
      const auto language = EnumFromName<LangType>(Trim(header[column]));
      if (header[column] == "Key") {
        key = column;
      } else if (!language || language == LangType::OutOfIndex) {
        // A column with an unknown name stops the load instead of being skipped.
        throw std::invalid_argument(fmt::format("The column \"{}\" names no language", header[column]));
      } else if (language == LangPack::langType()) {
        text = column;
      }
    }
  }

  std::size_t count;
  std::optional<std::size_t> key;
  // Stays empty when the file has no column for the current language.
  std::optional<std::size_t> text;
};

void ParseData(std::string_view file) {
  const auto lines = Split(Utf8::WithoutByteOrderMark(file), '\n');
  const Columns columns(TextCells(lines.front()));
  if (!columns.key) return;
  for (const std::string_view line : std::span(lines).subspan(1)) {
    const auto cells = TextCells(line);
    // Passes over lines without a first cell and lines with fewer cells than the header, so the
    // indexes below are in range.
    if (cells.front().empty() || cells.size() < columns.count) continue;
    // Without a column for the language the key is still added, with an empty text, and so is not
    // reported as missing.
    const std::string_view text = columns.text ? cells[*columns.text] : "";
    // emplace keeps an entry that is already there, so the first line with a key wins, across
    // files too. The dictionary is written directly because dictionary() would start another load
    // while the first is still running.
    Pack().mDictionary.emplace(cells[*columns.key], Util::WithLineBreaks(Utf8::Repair(text)));
  }
}

void LoadLocalData(std::string_view name) {
  const Assets& assets = Assets::Instance();
  const std::string folder = fmt::format("text/{}", name);
  std::vector<std::string> files = assets.List(folder, ".tsv");
  // The single file goes before those of the folder, so its texts win where both have a key.
  if (assets.Find(folder + ".tsv")) files.insert(files.begin(), folder + ".tsv");
  if (files.empty()) Log::Error("File not found or not readable");
  for (const std::string& file : files) ParseData(assets.Read(file).value_or(""));
}

void LoadFile(std::string_view name) {
  // A downloaded table takes the place of the local files as a whole; the two are not merged.
  if (const auto downloaded = DownloadCache::Read(name)) {
    ParseData(*downloaded);
  } else {
    LoadLocalData(name);
  }
}

/// Has every label with a key look its text up again.
void ConnectLabels() {
  // Indexed by the number of the LangType, so the order must follow that enum.
  constexpr std::string_view kTags[kLanguageCount] = {"ko", "en", "zh-cn", "zh-tw", "th", "es", "it", "de"};
  TextSource::Instance().Set(kTags[static_cast<int>(LangPack::langType())],
                             [](std::string_view key) { return LangPack::Get(key); });
}

void Reload(void (*load)(std::string_view), std::string_view name) {
  // The font names do not depend on the current language, so they are filled in only while no
  // table is loaded.
  if (!Pack().isLoadTable) LoadFont();
  // Without this the old language's texts would stay, since ParseData never overwrites an entry.
  Pack().mDictionary.clear();
  load(name);
  // Set after the load, so that a first load that throws is tried again at the next lookup.
  Pack().isLoadTable = true;
  ConnectLabels();
}

// The characters that Marked leaves without a mark.
bool IsBlank(char32_t c) {
  return c == ' ' || c == '\n' || c == '\t' || c == 0xA0 || c == 0x2009 || c == 0x2060 || c == 0x3000;
}

std::size_t PlaceLength(std::string_view text) {
  if (!text.starts_with('{')) return 0;
  const std::size_t close = text.find('}');
  const std::size_t digits = text.find_first_not_of("0123456789", 1);
  // At least one digit must follow the brace, and then the closing brace or a colon: "{12:0.#}"
  // gives 8, "{name}" gives 0.
  return close != std::string_view::npos && digits > 1 && (digits == close || text[digits] == ':') ? close + 1 : 0;
}

/// The length of a place ("{0}", "{1:0.#}", "{{") or of colour markup ("[0ffffc]", "[-]", "[{0}]") at the start of
/// `text`.
std::size_t KeptAsItStands(std::string_view text) {
  if (text.starts_with("{{") || text.starts_with("}}")) return 2;
  if (const std::size_t place = PlaceLength(text)) return place;
  // A place inside square brackets is kept together with them: "[{0}]" has a place of 3 and gives
  // 5.
  if (const std::size_t place = text.starts_with('[') ? PlaceLength(text.substr(1)) : 0;
      place && text.substr(place + 1).starts_with(']'))
    return place + 2;
  if (text.starts_with("[-]")) return 3;
  if (text.size() >= 8 && text[0] == '[' && text[7] == ']' &&
      text.substr(1, 6).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos)
    return 8;
  return 0;
}

void AnnounceChange() {
  Pack().changed.Emit();
  Broadcast("OnChangeLang");
}

}  // namespace

std::string LangPack::Get(std::string_view key) {
  return Get(key, 1);
}

std::string LangPack::Get(std::string_view key, std::int64_t count) {
  const Dictionary& texts = dictionary();
  if (const auto entry = texts.find(key); entry != texts.end()) return Marked(ForCount(entry->second, count));
  // An unknown key is reported and then returned as its own text, so the gap shows on the screen.
  // An empty key gives an empty text without a report.
  if (!key.empty()) Problems::Report(fmt::format("Missing text \"{}\"", key));
  return std::string(key);
}

std::string LangPack::ForCount(std::string_view text, std::int64_t count) {
  constexpr char kFormSeparator = '|';
  if (text.find(kFormSeparator) == std::string_view::npos) return std::string(text);
  const std::vector<std::string_view> forms = Split(text, kFormSeparator);
  const LangType language = langType();
  const bool hasPlural =
      language == LangType::ENG || language == LangType::ESP || language == LangType::ITA || language == LangType::GER;
  // In the four languages with a plural, "{0} coin|{0} coins" gives the first form for 1 and the
  // second for 0 or 5. The other languages take the first form whatever the count.
  const std::size_t form = hasPlural && count != 1 ? 1 : 0;
  return std::string(forms[std::min(form, forms.size() - 1)]);
}

bool LangPack::ContainsKey(std::string_view key) {
  return dictionary().contains(key);
}

LangType LangPack::langType() {
  const int stored = PrefsManager::GetLang();
  // A stored number outside the languages falls back to Korean, which keeps the cast and the
  // arrays indexed by it in range.
  return stored >= 0 && stored < kLanguageCount ? static_cast<LangType>(stored) : LangType::KOR;
}

LangCode LangPack::langCode() {
  // Holds only while both enums number the languages alike.
  return static_cast<LangCode>(langType());
}

void LangPack::ChangeLangType(LangType langType) {
  PrefsManager::SetLangType(static_cast<int>(langType));
  // Reads the local files, whereas the overload without a language prefers a downloaded table.
  LoadTable(true);
  AnnounceChange();
}

void LangPack::ChangeLangType() {
  PrefsManager::ToggleLang();
  LoadTable(false);
  AnnounceChange();
  for (const Enumerator& language : Enumerators<LangType>().first(kLanguageCount)) {
    // LoadTable has already set mLanguage to the new language, so its atlases stay and those of
    // the others, such as "Lobby_Text_ENG", are unloaded.
    if (language.name == Pack().mLanguage) continue;
    for (const std::string_view atlasName : {"Lobby_Text_{0}", "Ingame_Text_{0}"}) {
      ResourcesManager::UnloadAtlasTexture(torqlet::Format(atlasName, language.name));
    }
  }
}

Signal<>& LangPack::Changed() {
  return Pack().changed;
}

void LangPack::LoadLocalTable(std::string_view fileName) {
  Reload(LoadLocalData, fileName);
  if (PrefsManager::HasLang()) {
    Pack().mLanguage = EnumName(langType());
  } else {
    // With no language stored yet, the device's choice is stored and the table loaded again, which
    // comes back to this method. HasLang must be true by then, or the two would call each other
    // without end.
    ChangeLangType(FirstLanguage());
  }
}

void LangPack::LoadTable(std::string_view fileName) {
  Reload(LoadFile, fileName);
}

void LangPack::LoadTable(bool isLocal) {
  Pack().mLanguage = EnumName(langType());
  isLocal ? LoadLocalTable(kTableName) : LoadTable(kTableName);
}

// The reference is to the live dictionary, which the next load empties, so it should not be kept.
const LangPack::Dictionary& LangPack::dictionary() {
  if (!Pack().isLoadTable) LoadTable(false);
  return Pack().mDictionary;
}

void LangPack::SetDictionary(std::optional<Dictionary> dictionary) {
  // A given dictionary counts as loaded and stands in for the files. None empties the texts and
  // lets the next lookup load them from the files again.
  Pack().isLoadTable = dictionary.has_value();
  Pack().mDictionary = std::move(dictionary).value_or(Dictionary());
  ConnectLabels();
}

std::optional<std::string> LangPack::GetFont() {
  const auto font = fonts().find(Pack().mLanguage);
  // None as long as no load has set mLanguage to a language with a font.
  return font == fonts().end() ? std::nullopt : std::optional(font->second);
}

const LangPack::Dictionary& LangPack::fonts() {
  return Pack().mFonts;
}

void LangPack::UseTestLanguage(bool use) {
  Pack().isTestLanguage = use;
  if (use) PrefsManager::SetLangType(static_cast<int>(LangType::ENG));
  AnnounceChange();
}

bool LangPack::IsTestLanguage() {
  return Pack().isTestLanguage;
}

std::string LangPack::Marked(std::string text) {
  if (!Pack().isTestLanguage) return text;
  std::string marked;
  std::string_view rest = text;
  while (!rest.empty()) {
    // Places and colour markup are copied whole: a mark inside "{0}" would hide the place from the
    // formatting that follows.
    if (const std::size_t kept = KeptAsItStands(rest)) {
      marked.append(rest.substr(0, kept));
      rest.remove_prefix(kept);
      continue;
    }
    const char32_t c = Utf8::TakeFirst(rest);
    Utf8::Append(marked, c);
    // The mark goes after each whole character rather than each byte, so "Hi {0}" gets two marks,
    // after "H" and after "i".
    if (!IsBlank(c)) marked += kTextMark;
  }
  return marked;
}

NumberMarks LangPack::Marks() {
  // The test language comes first, since it has marks of its own whatever language is stored.
  if (Pack().isTestLanguage) return {.group = "\u02D9", .decimal = "\u00B7", .after = kNumberMark};
  const LangType language = langType();
  if (language == LangType::GER || language == LangType::ESP || language == LangType::ITA)
    return {.group = ".", .decimal = ","};
  // The remaining languages use the defaults of NumberMarks.
  return {};
}

}  // namespace torqlet
