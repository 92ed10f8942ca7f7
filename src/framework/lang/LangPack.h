#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Signal.h"

namespace torqlet {

TQ_ENUM(LangType, KOR, ENG, CHI_S, CHI_T, THA, ESP, ITA, GER, OutOfIndex);
TQ_ENUM(LangCode, ko, en, ch_s, ch_t, th, es, it, ge, OutOfIndex);

inline constexpr int kLanguageCount = static_cast<int>(LangType::OutOfIndex);

/// The game's texts in the player's language. The table "Langs" is every file of assets/text/Langs/: tab-separated,
/// with a "Key" column and one for each language. The first line of a key wins.
class LangPack {
 public:
  using LangType = torqlet::LangType;
  using LangCode = torqlet::LangCode;
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view kTableName = "Langs";

  /// The key's text; for a missing key the key itself, and a problem is reported. Loads the table on first use.
  /// A text of several forms gives its first, the one for a single thing.
  static std::string Get(std::string_view key);
  /// The key's text in the form for that count of things (see ForCount).
  static std::string Get(std::string_view key, std::int64_t count);
  /// The key's text with its places filled, numbers in the language's marks: `LangPack::Format("LevelUp_desc", level)`.
  template <class... Args>
  static std::string Format(std::string_view key, const Args&... arguments) {
    return torqlet::FormatList(Get(key), {FormatArgument(arguments)...}, Marks());
  }
  /// The same with the key's form for `count` things: `LangPack::FormatCount("RewardAmount", 3, name, Amount(3))`.
  template <class... Args>
  static std::string FormatCount(std::string_view key, std::int64_t count, const Args&... arguments) {
    return torqlet::FormatList(Get(key, count), {FormatArgument(arguments)...}, Marks());
  }
  /// A text of the files or the tables may hold a form for each count that the language tells apart, separated by
  /// "|": "Superkiste|Superkisten" in German, one for a single thing and one for any other count. Korean, Chinese and
  /// Thai have one form. A text without "|" reads the same for every count; a missing form is the last one given.
  static std::string ForCount(std::string_view text, std::int64_t count);
  /// German, Spanish and Italian group thousands with a full stop and mark decimals with a comma; the others the other
  /// way round.
  static NumberMarks Marks();
  static bool ContainsKey(std::string_view key);

  /// The stored language.
  static LangType langType();
  static LangCode langCode();

  /// Stores the language, loads its texts, emits Changed and broadcasts "OnChangeLang".
  static void ChangeLangType(LangType langType);
  /// Switches between Korean and English.
  static void ChangeLangType();
  static Signal<>& Changed();

  /// Loads the built-in table. On a first run it also chooses the language from the system's.
  /// All loaders throw std::invalid_argument for a column that names no language.
  static void LoadLocalTable(std::string_view fileName);
  /// Loads the table from the download cache if it is there, else the built-in one. Never chooses a language.
  static void LoadTable(std::string_view fileName);
  static void LoadTable(const char* fileName) { LoadTable(std::string_view(fileName)); }
  static void LoadTable(bool isLocal);

  static const Dictionary& dictionary();
  /// With nothing, the table is loaded again on its next use.
  static void SetDictionary(std::optional<Dictionary> dictionary);

  /// For tests only, and never stored: texts in English with every character marked, and numbers with a grouping and a
  /// decimal mark of their own and every character marked another way. A text or a number that reaches the screen
  /// unmarked has then bypassed the language files or the formatter. No menu and no system language leads to it.
  static void UseTestLanguage(bool use);
  static bool IsTestLanguage();
  /// Follows every character of a text of the language files, and of every number, in the test language.
  static constexpr std::string_view kTextMark = "\u0323", kNumberMark = "\u0331";
  /// A text of the language files or of a table's language column as the player reads it: itself, but marked in the
  /// test language. The places ("{0}") and the colour markup ("[0ffffc]", "[-]") stay as they are.
  static std::string Marked(std::string text);

  /// The font of the loaded language; nothing before the first load.
  static std::optional<std::string> GetFont();
  /// Font names by language name.
  static const Dictionary& fonts();
};

}  // namespace torqlet
