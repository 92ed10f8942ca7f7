#include "tools/gallery/Wording.h"

#include <fmt/format.h>

#include <array>
#include <regex>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/widgets/Label.h"
#include "player/user/TQUser.h"
#include "screens/developer/CheatPopup.h"
#include "screens/offers/RewardPopup.h"
#include "tools/drive/Selector.h"

namespace torqlet {
namespace {

using Words = std::set<std::string, std::less<>>;

bool IsLatinLetter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

/// The runs of Latin letters, in capitals. A soft hyphen is part of its word; an "x" before a digit is a times sign.
std::vector<std::string> LatinWords(std::string_view text) {
  std::vector<std::string> words;
  std::u32string word;
  const std::u32string points = Utf8::Decode(text);
  const auto finish = [&] {
    if (!word.empty()) words.push_back(Utf8::ToUpper(Utf8::Encode(word)));
    word.clear();
  };
  for (size_t i = 0; i < points.size(); ++i) {
    const char32_t c = points[i];
    if (c == 0xAD) continue;
    const bool times = (c == 'x' || c == 'X') && i + 1 < points.size() && points[i + 1] >= '0' && points[i + 1] <= '9';
    if (IsLatinLetter(c) && !times) {
      word.push_back(c);
    } else {
      finish();
    }
  }
  finish();
  return words;
}

void AddWords(Words& words, std::string_view text) {
  for (std::string& word : LatinWords(text)) words.insert(std::move(word));
}

struct Vocabulary {
  std::array<Words, kLanguageCount> own;
  /// Of the English texts and the templates' fixed texts.
  Words english;
  Words sameEverywhere;
  /// A row's English name, and its names in every language.
  std::multimap<std::string, std::array<std::string, kLanguageCount>, std::less<>> names;
};

/// Each column of a table whose texts are in a language: "KOR" or "Name_GER", and "Name" beside a "Name_ENG".
std::optional<LangType> ColumnLanguage(const std::vector<std::string_view>& header, std::string_view column) {
  if (const auto language = EnumFromName<LangType>(column); language && *language != LangType::OutOfIndex)
    return language;
  if (const auto cut = column.rfind('_'); cut != std::string_view::npos) {
    const auto language = EnumFromName<LangType>(column.substr(cut + 1));
    if (language && *language != LangType::OutOfIndex) return language;
  }
  const std::string english = fmt::format("{}_ENG", column);
  if (std::ranges::find(header, english) != header.end()) return LangType::KOR;
  return std::nullopt;
}

void ReadTable(Vocabulary& vocabulary, std::string_view text) {
  const auto lines = Split(text, '\n');
  if (lines.empty()) return;
  const auto header = Split(lines.front(), '\t');
  std::vector<std::optional<LangType>> languages;
  for (std::string_view column : header) languages.push_back(ColumnLanguage(header, Trim(column)));
  const auto nameColumn = [&](LangType language) {
    const std::string name = language == LangType::KOR ? "Name" : fmt::format("Name_{}", EnumName(language));
    return static_cast<size_t>(std::ranges::find(header, name) - header.begin());
  };
  for (size_t row = 1; row < lines.size(); ++row) {
    const auto cells = Split(lines[row], '\t');
    for (size_t column = 0; column < cells.size() && column < languages.size(); ++column) {
      if (!languages[column]) continue;
      AddWords(vocabulary.own[static_cast<int>(*languages[column])], cells[column]);
      if (*languages[column] == LangType::ENG) AddWords(vocabulary.english, cells[column]);
    }
    if (nameColumn(LangType::ENG) >= cells.size()) continue;
    std::array<std::string, kLanguageCount> names;
    for (int language = 0; language < kLanguageCount; ++language) {
      const size_t column = nameColumn(static_cast<LangType>(language));
      if (column < cells.size()) names[language] = std::string(Trim(cells[column]));
    }
    vocabulary.names.emplace(names[static_cast<int>(LangType::ENG)], names);
  }
}

/// The names in backticks of the glossary's section of names that stay the same.
void ReadGlossary(Vocabulary& vocabulary) {
  const auto text = ReadFile(TORQLET_GLOSSARY);
  if (!text) throw std::runtime_error("The gallery cannot read " TORQLET_GLOSSARY);
  const auto start = text->find("## The same in every language");
  if (start == std::string::npos) throw std::runtime_error("The glossary lists no names that stay the same");
  const auto end = text->find("\n## ", start + 1);
  const std::string section = text->substr(start, end == std::string::npos ? std::string::npos : end - start);
  static const std::regex name("`([^`]+)`");
  for (auto match = std::sregex_iterator(section.begin(), section.end(), name); match != std::sregex_iterator();
       ++match)
    AddWords(vocabulary.sameEverywhere, (*match)[1].str());
}

const Vocabulary& TheVocabulary() {
  static const Vocabulary vocabulary = [] {
    Vocabulary read;
    const Assets& assets = Assets::Instance();
    for (const std::string_view folder : {"text/Langs", "tables"})
      for (const std::string& path : assets.List(folder, ".tsv")) ReadTable(read, assets.Read(path).value_or(""));
    static const std::regex fixed(R"re(\btext="([^"$]*)")re");
    const auto readFixedTexts = [&](std::string_view folder, Words& words) {
      for (const std::string& path : assets.List(folder, ".xml")) {
        const std::string xml = assets.Read(path).value_or("");
        for (auto match = std::sregex_iterator(xml.begin(), xml.end(), fixed); match != std::sregex_iterator(); ++match)
          AddWords(words, (*match)[1].str());
      }
    };
    readFixedTexts("templates", read.english);
    // The scenes' fixed texts are the art's lettering, such as the studio's logo.
    readFixedTexts("scenes", read.sameEverywhere);
    ReadGlossary(read);
    // The rivals' names are their players' own.
    const std::string table = assets.Read("tables/PvpNpc.tsv").value_or("");
    const auto rivals = Split(table, '\n');
    for (size_t row = 1; row < rivals.size(); ++row) {
      if (const auto cells = Split(rivals[row], '\t'); cells.size() > 1) AddWords(read.sameEverywhere, cells[1]);
    }
    return read;
  }();
  return vocabulary;
}

bool UsesLatinLetters(LangType language) {
  return language == LangType::ENG || language == LangType::ESP || language == LangType::ITA ||
         language == LangType::GER;
}

bool GroupsWithFullStop(LangType language) {
  return language == LangType::ESP || language == LangType::ITA || language == LangType::GER;
}

/// The panel for developers is in English on purpose.
bool IsForDevelopers(const SceneObject& object) {
  return object.GetInParents<CheatPopup>() != nullptr;
}

std::string WithoutMarkup(std::string_view text) {
  static const std::regex markup(R"(\[([0-9a-fA-F]{6}|-)\])");
  return std::regex_replace(std::string(text), markup, "");
}

/// Without the user labels ("8D1B-9CA8-0D62-0242"), whose letters are digits.
std::string WithoutUserLabels(const std::string& text) {
  static const std::regex label(R"([0-9A-F]{4}(-[0-9A-F]{4})+)");
  return std::regex_replace(text, label, "");
}

/// A race time such as "01:01.250" or "48.250" has its thousandths after a full stop in every language.
bool IsRaceTime(const std::string& text) {
  static const std::regex time(R"(\s*(\d+:)?\d+\.\d{3}\s*)");
  return std::regex_match(text, time);
}

/// The words that the exhibit brought in from outside the game, which the run holds.
struct ForeignWords {
  Words words;
};

Words& Foreign() {
  return Runtime::Get<ForeignWords>().words;
}

}  // namespace

std::vector<std::string> WordingProblems(LangType language) {
  if (language == LangType::ENG) return {};
  const Vocabulary& vocabulary = TheVocabulary();
  const Words& own = vocabulary.own[static_cast<int>(language)];
  // Digits grouped by threes with the other language's mark, as in "107,996" for German.
  static const std::regex byComma(R"((^|[^\d.,])\d{1,3}(,\d{3})+(?![\d]))"),
      byStop(R"((^|[^\d.,])\d{1,3}(\.\d{3})+(?![\d]))");
  Words names;
  AddWords(names, TQUser::Instance().Nickname());
  const auto labels = VisibleComponents(Label::StaticType());
  std::set<std::string, std::less<>> shown;
  for (Component* component : labels) shown.insert(WithoutMarkup(static_cast<const Label&>(*component).Text()));
  // A screen may head a name in English when its own language's name stands beside it.
  const auto isBesideOwnName = [&](std::string_view text) {
    const auto [first, last] = vocabulary.names.equal_range(text);
    return std::any_of(first, last, [&](const auto& row) {
      const std::string& own = row.second[static_cast<int>(language)];
      return !own.empty() && own != text && shown.contains(own);
    });
  };
  std::vector<std::string> problems;
  for (Component* component : labels) {
    const auto& label = static_cast<const Label&>(*component);
    if (IsForDevelopers(label.Object())) continue;
    const std::string text = WithoutMarkup(label.Text());
    if (isBesideOwnName(text)) continue;
    for (const std::string& word : LatinWords(WithoutUserLabels(text))) {
      const bool english = vocabulary.english.contains(word) || (!UsesLatinLetters(language) && word.size() > 1);
      if (english && !own.contains(word) && !vocabulary.sameEverywhere.contains(word) && !names.contains(word) &&
          !Foreign().contains(word)) {
        problems.push_back(fmt::format("The label {} reads \"{}\": \"{}\" is not {}", label.Object().name, text, word,
                                       EnumName(language)));
        break;
      }
    }
    // Four digits or more in a row, as "1300" was in the shop's texts.
    static const std::regex ungrouped(R"((^|[^\d.,:#A-Za-z-])\d{4,}(?![\d.,:-]))");
    if (std::regex_search(WithoutUserLabels(text), ungrouped))
      problems.push_back(
          fmt::format("The label {} reads \"{}\", with an amount not grouped", label.Object().name, text));
    if (!IsRaceTime(text) && std::regex_search(text, GroupsWithFullStop(language) ? byComma : byStop))
      problems.push_back(fmt::format("The label {} reads \"{}\", grouped as {} does not", label.Object().name, text,
                                     EnumName(language)));
  }
  Foreign().clear();
  return problems;
}

void AllowForeignText(std::string_view text) {
  AddWords(Foreign(), text);
}

std::vector<std::string> NamelessRewards() {
  static const std::regex onlyAmount(R"([\d.,\s]+)");
  std::vector<std::string> problems;
  for (Component* component : VisibleComponents(Label::StaticType())) {
    const auto& label = static_cast<const Label&>(*component);
    const std::string text = WithoutMarkup(label.Text());
    if (label.Object().GetInParents<RewardPopup>() && std::regex_match(text, onlyAmount))
      problems.push_back(fmt::format("A reward popup reads only \"{}\", with no name", text));
  }
  return problems;
}

}  // namespace torqlet
