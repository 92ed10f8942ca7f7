#include "tools/gallery/Wording.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fnmatch.h>

#include <array>
#include <regex>
#include <set>
#include <span>

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "player/user/TQUser.h"
#include "screens/developer/CheatPopup.h"
#include "tools/drive/Selector.h"
#include "ui/popup/PopupUI.h"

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
  /// The templates' fixed texts that are only names that stay the same, such as the credits' list of libraries.
  std::set<std::string, std::less<>> fixedNames;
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
    for (const std::string& path : assets.List("templates", ".xml")) {
      const std::string xml = assets.Read(path).value_or("");
      for (auto match = std::sregex_iterator(xml.begin(), xml.end(), fixed); match != std::sregex_iterator(); ++match)
        read.fixedNames.insert((*match)[1].str());
    }
    // The scenes' fixed texts are the art's lettering, such as the studio's logo.
    readFixedTexts("scenes", read.sameEverywhere);
    ReadGlossary(read);
    std::erase_if(read.fixedNames, [&](const std::string& text) {
      const auto words = LatinWords(text);
      static const std::regex bareNumber(R"((^|[^A-Za-z\d])\d)");
      return text.empty() || std::regex_search(text, bareNumber) ||
             !std::ranges::all_of(words, [&](const std::string& word) { return read.sameEverywhere.contains(word); });
    });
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

/// A race time such as "01:01.250" or "48.250", with the thousandths after the language's own decimal mark: "48,250"
/// in German is no amount grouped the English way.
bool IsRaceTime(const std::string& text, LangType language) {
  static const std::regex point(R"(\s*(\d+:)?\d{2}\.\d{3}\s*)"), comma(R"(\s*(\d+:)?\d{2},\d{3}\s*)");
  return std::regex_match(text, GroupsWithFullStop(language) ? comma : point);
}

bool IsHan(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}

/// A half-width "!" or "?" right after a Chinese character, where Chinese writes "！" and "？".
std::optional<std::string> HalfWidthAfterHan(std::string_view text) {
  const std::u32string points = Utf8::Decode(text);
  for (std::size_t i = 1; i < points.size(); ++i) {
    if ((points[i] == '!' || points[i] == '?') && IsHan(points[i - 1])) return Utf8::Encode(points.substr(i - 1, 2));
  }
  return std::nullopt;
}

/// The words that the exhibit brought in from outside the game, which the run holds.
struct ForeignWords {
  Words words;
  /// The texts that AllowForeignText was given, whole.
  std::vector<std::string> texts;
};

Words& Foreign() {
  return Runtime::Get<ForeignWords>().words;
}

/// The field that a label is bound to, "PlayerThumbnailUI.m_levelLabel", looked for in the objects above it; else the
/// names of the objects up to the nearest named one.
std::string LabelName(const SceneObject& label) {
  constexpr std::size_t kMostInList = 64;
  for (const SceneObject* object = &label; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      for (const ComponentType* type = &component->Class(); type; type = type->Base()) {
        for (const auto& [name, member] : type->OwnMembers()) {
          if (!member.linked) continue;
          for (std::size_t index = 0; index < kMostInList; ++index) {
            const SceneObject* linked = nullptr;
            try {
              linked = member.linked(*component, index);
            } catch (const std::exception&) {
            }
            if (linked == &label) return fmt::format("{}.{}", type->Name(), name);
            if (!linked) break;
          }
        }
      }
    }
  }
  std::vector<std::string_view> levels;
  for (const SceneObject* object = &label; object && levels.size() < 3; object = object->Parent()) {
    if (!object->name.empty()) levels.push_back(object->name);
  }
  std::ranges::reverse(levels);
  return fmt::format("{}", fmt::join(levels, "/"));
}

/// Words that come from the language files through the server, which writes them in the players' eight languages and
/// so never in the test language: exhibit (a pattern) and label.
constexpr std::pair<std::string_view, std::string_view> kServersWords[] = {
    {"Mail*", "MessageCell.m_nameLabel"},  // the welcome message
};

bool IsListed(std::span<const std::pair<std::string_view, std::string_view>> listed, std::string_view exhibit,
              std::string_view label) {
  return std::ranges::any_of(listed, [&](const auto& known) {
    return !known.second.empty() && known.second == label &&
           fnmatch(std::string(known.first).c_str(), std::string(exhibit).c_str(), 0) == 0;
  });
}

std::vector<std::string>& ForeignTexts() {
  return Runtime::Get<ForeignWords>().texts;
}

std::string WithoutTestMarks(std::string text) {
  for (const std::string_view mark : {LangPack::kTextMark, LangPack::kNumberMark}) {
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, mark.size());
  }
  return text;
}

/// `text` with each `part` in it replaced by a space.
std::string Without(const std::string& text, std::string_view part) {
  if (part.empty()) return text;
  std::string rest;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(part, from)) != std::string::npos; from = at + part.size()) {
    rest.append(text, from, at - from);
    rest += ' ';
  }
  return rest.append(text, from);
}

bool IsBlankOrIgnored(char32_t c) {
  return c == ' ' || c == '\n' || c == '\t' || c == 0xA0 || c == 0x2009 || c == 0x3000 ||
         (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFE0F;
}

/// The runs of characters that bear no mark.
std::vector<std::string> UnmarkedRuns(std::string_view text) {
  std::vector<std::string> runs(1);
  while (!text.empty()) {
    const char32_t c = Utf8::TakeFirst(text);
    if (text.starts_with(LangPack::kTextMark) || text.starts_with(LangPack::kNumberMark)) {
      text.remove_prefix(LangPack::kTextMark.size());
    } else if (!IsBlankOrIgnored(c)) {
      Utf8::Append(runs.back(), c);
      continue;
    }
    if (!runs.back().empty()) runs.emplace_back();
  }
  if (runs.back().empty()) runs.pop_back();
  return runs;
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
    if (const auto mark =
            language == LangType::CHI_S || language == LangType::CHI_T ? HalfWidthAfterHan(text) : std::nullopt)
      problems.push_back(fmt::format("The label {} reads \"{}\": \"{}\" has a half-width mark after Chinese",
                                     LabelName(label.Object()), text, *mark));
    // Four digits or more in a row, as "1300" was in the shop's texts.
    static const std::regex ungrouped(R"((^|[^\d.,:#A-Za-z-])\d{4,}(?![\d.,:-]))");
    if (std::regex_search(WithoutUserLabels(text), ungrouped))
      problems.push_back(
          fmt::format("The label {} reads \"{}\", with an amount not grouped", label.Object().name, text));
    // A fraction with the other language's decimal mark: "10.5%" or "07.917" in German, "10,5%" in English. Three
    // places after a mark are read as grouping unless a nought leads.
    static const std::regex pointDecimal(R"((^|[^\d.,])(\d+\.\d{1,2}|0\d*\.\d+)(?![\d.,]))"),
        commaDecimal(R"((^|[^\d.,])(\d+,\d{1,2}|0\d*,\d+)(?![\d.,]))");
    if (std::regex_search(text, GroupsWithFullStop(language) ? pointDecimal : commaDecimal))
      problems.push_back(fmt::format("The label {} reads \"{}\", with a decimal mark that {} does not use",
                                     LabelName(label.Object()), text, EnumName(language)));
    if (!IsRaceTime(text, language) && std::regex_search(text, GroupsWithFullStop(language) ? byComma : byStop))
      problems.push_back(fmt::format("The label {} reads \"{}\", grouped as {} does not", label.Object().name, text,
                                     EnumName(language)));
  }
  Foreign().clear();
  ForeignTexts().clear();
  return problems;
}

void AllowForeignText(std::string_view text) {
  AddWords(Foreign(), text);
  ForeignTexts().emplace_back(text);
}

std::vector<std::string> UnmarkedLabels(std::string_view exhibit) {
  const Vocabulary& vocabulary = TheVocabulary();
  static const std::vector<std::string> rivals = [] {
    std::vector<std::string> names;
    const std::string table = Assets::Instance().Read("tables/PvpNpc.tsv").value_or("");
    const auto rows = Split(table, '\n');
    for (size_t row = 1; row < rows.size(); ++row) {
      if (const auto cells = Split(rows[row], '\t'); cells.size() > 1) names.emplace_back(Trim(cells[1]));
    }
    return names;
  }();
  // A name that stays the same in every language may stand in the code.
  const auto isSameEverywhere = [&](std::string_view run) {
    const auto words = LatinWords(run);
    std::u32string letters = Utf8::Decode(run);
    return !words.empty() && std::ranges::all_of(letters, IsLatinLetter) &&
           std::ranges::all_of(words,
                               [&](const std::string& word) { return vocabulary.sameEverywhere.contains(word); });
  };
  // A version, "1.2.0", and a server's address, "127.0.0.1:8470", are the same in every language.
  static const std::regex versionOrAddress(R"(\d+(\.\d+){2,3}(:\d+)?\.?|[a-z][a-z0-9+.-]*://\S+)");
  std::vector<std::string> problems;
  for (Component* component : VisibleComponents(Label::StaticType())) {
    const auto& label = static_cast<const Label&>(*component);
    const std::string path = LabelName(label.Object());
    // The templates name the libraries, the typefaces and the languages as they call themselves.
    if (vocabulary.fixedNames.contains(label.Text())) continue;
    // What a player types is the player's own.
    if (IsForDevelopers(label.Object()) || label.Object().GetInParents<TextInput>() ||
        IsListed(kServersWords, exhibit, path))
      continue;
    std::string text = WithoutMarkup(label.Text());
    text = Without(text, TQUser::Instance().Nickname());
    for (const std::string& foreign : ForeignTexts()) text = Without(text, foreign);
    for (const std::string& rival : rivals) text = Without(text, rival);
    for (const std::string& run : UnmarkedRuns(WithoutUserLabels(text))) {
      if (isSameEverywhere(run) || std::regex_match(run, versionOrAddress)) continue;
      problems.push_back(
          fmt::format("The label {} reads \"{}\": \"{}\" comes from neither the language files nor the "
                      "formatter",
                      path, WithoutTestMarks(WithoutMarkup(label.Text())), run));
      break;
    }
  }
  return problems;
}

std::vector<std::string> UnmarkedText(std::string_view exhibit) {
  auto problems = UnmarkedLabels(exhibit);
  Foreign().clear();
  ForeignTexts().clear();
  return problems;
}

std::vector<std::string> NamelessRewards() {
  // What shows one gift, or a list of them, each with its amount.
  static const std::vector<const ComponentType*> gifts = [] {
    std::vector<const ComponentType*> types;
    for (const std::string_view name :
         {"RewardPopup", "RewardCell", "PackageRewardObject", "AttendanceCell", "MessageCell", "TimeAttackRewardCell",
          "PlayerLevelUpCell", "PvpRankingInfoCell", "PurchaseResultPopup", "GachaResultPopup"}) {
      if (const ComponentType* type = ComponentType::Named(name)) types.push_back(type);
    }
    return types;
  }();
  // Only in popups: the main screen's quest strip shows what a quest gives beside its own words.
  const auto showsGifts = [](const SceneObject& label) -> const Component* {
    if (!label.GetInParents<PopupUI>()) return nullptr;
    for (const SceneObject* object = &label; object; object = object->Parent()) {
      for (const auto& component : object->Components()) {
        if (std::ranges::any_of(gifts, [&](const ComponentType* type) { return component->Class().Is(*type); }))
          return component.get();
      }
    }
    return nullptr;
  };
  // An amount alone, however it is written: "500", "+500", "x3", "3X", "1.2M", "1,2 Mio.".
  static const std::regex onlyAmount(R"(\s*(\+|x|X|×)?\s*\d(\d|[.,'\s]|·|˙)*(x|X|×|K|M|B|T|Q|Mio\.|Mrd\.)?\s*)");
  const std::vector<Component*> labels = VisibleComponents(Label::StaticType());
  const auto textOf = [](const Component* component) {
    return WithoutTestMarks(WithoutMarkup(static_cast<const Label&>(*component).Text()));
  };
  // A gift is named where a label of its own cell reads more than an amount: the cell that shows one gift, or within a
  // popup's list, the object that holds the amount.
  const auto isNamed = [&](const SceneObject& amount, const Component& owner) {
    const SceneObject* cell = dynamic_cast<const PopupUI*>(&owner) ? amount.Parent() : &owner.Object();
    return cell && std::ranges::any_of(labels, [&](const Component* other) {
             const std::string text = textOf(other);
             return &other->Object() != &amount && other->Object().IsWithin(*cell) &&
                    text.find_first_not_of(" \t\n") != std::string::npos && !std::regex_match(text, onlyAmount);
           });
  };
  std::vector<std::string> problems;
  for (const Component* component : labels) {
    const std::string text = textOf(component);
    if (!std::regex_match(text, onlyAmount)) continue;
    const Component* owner = showsGifts(component->Object());
    if (!owner || isNamed(component->Object(), *owner)) continue;
    problems.push_back(fmt::format("A gift in {} reads only \"{}\", with no name", owner->Class().Name(), text));
  }
  return problems;
}

}  // namespace torqlet
