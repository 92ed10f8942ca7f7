/*
 * Checks the language tables in the assets for completeness, and LangPack for choosing, loading
 * and switching languages and for writing amounts and counts. The first test reads the real files
 * and needs no scene; the others run in SceneTest, some with a small table they write themselves.
 * The chosen language is kept in the preferences, so a load sees what an earlier one stored.
 */
#include "framework/lang/LangPack.h"

#include <regex>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Label.h"
#include "framework/PrefsManager.h"
#include "framework/lang/Amount.h"
#include "tests/support/SceneTest.h"

namespace torqlet {
namespace {

using LangPackTest = SceneTest;

// A multiset, so the order of placeholders may differ between languages, but one used twice must
// be used twice in the others.
std::multiset<std::string> Placeholders(std::string_view cell) {
  static const std::regex kPlaceholder(R"(\{[^}]*\})");
  // The iterators point into this copy, so it has to last until the result is built.
  const std::string text(cell);
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

TEST(Langs, EveryKeyIsUniqueAndHasEveryLanguageWithTheSamePlaceholders) {
  const Assets assets;
  std::map<std::string, std::string> fileOfKey;
  for (const std::string& file : assets.List("text/Langs", ".tsv")) {
    const std::string text = assets.Read(file).value();
    EXPECT_TRUE(Utf8::IsValid(text)) << file;
    const auto lines = Split(text, '\n');
    EXPECT_EQ(lines.front(), "Key\tKOR\tENG\tCHI_S\tCHI_T\tTHA\tESP\tITA\tGER") << file;
    for (const std::string_view line : std::span(lines).subspan(1)) {
      if (line.empty()) continue;
      const auto cells = Split(line, '\t');
      SCOPED_TRACE(fmt::format("{} in {}", cells.front(), file));
      // emplace leaves an existing entry as it is, so first still names the file that had the key
      // before.
      const auto [first, isNew] = fileOfKey.emplace(cells.front(), file);
      EXPECT_TRUE(isNew) << "is also in " << first->second;
      // Ends the test on a short line, as cells[1] is read below.
      ASSERT_EQ(cells.size(), 1u + kLanguageCount);
      for (const std::string_view cell : std::span(cells).subspan(1)) {
        EXPECT_NE(Trim(cell), "");
        // Each form of a text for a count has the places of the others.
        for (const std::string_view form : Split(cell, '|')) EXPECT_EQ(Placeholders(form), Placeholders(cells[1]));
      }
    }
  }
  // Without this, a folder with no tables would pass.
  EXPECT_FALSE(fileOfKey.empty());
}

TEST_F(LangPackTest, OnlyTheFirstRunTakesTheSystemsLanguage) {
  Device::Instance().systemLanguage = SystemLanguage::German;
  LangPack::LoadLocalTable("Langs");
  // The first load stores German, so the later change to Thai is ignored. Once the preferences are
  // removed, the next load counts as a first run again and takes Thai.
  EXPECT_EQ(LangPack::langType(), LangType::GER);
  Device::Instance().systemLanguage = SystemLanguage::Thai;
  LangPack::LoadLocalTable("Langs");
  EXPECT_EQ(LangPack::langType(), LangType::GER);
  PrefsManager::RemovePrefsData();
  LangPack::LoadLocalTable("Langs");
  EXPECT_EQ(LangPack::GetFont(), "NotoSansThai-Bold");
}

TEST_F(LangPackTest, ReadsLinesByItsOwnRules) {
  // Headings match regardless of case, quotes are kept, a written \n becomes a line break, and of
  // two lines for A the first counts. Short has no English cell, so Get returns the key and
  // reports it.
  WriteAsset("text/Langs/test.tsv", "Key\tkor\tEng\r\nA\t가\t\"one\\ntwo\"\r\nA\t나\tsecond\nShort\t다\n\tx\ty\n");
  LangPack::ChangeLangType(LangType::ENG);
  EXPECT_EQ(LangPack::Get("A"), "\"one\ntwo\"");
  EXPECT_EQ(LangPack::Get("Short"), "Short");
  EXPECT_THAT(Problems(), testing::ElementsAre("Missing text \"Short\""));

  WriteAsset("text/Langs/test.tsv", "Key\tFRA\n");
  EXPECT_THROW(LangPack::LoadLocalTable("Langs"), std::invalid_argument);
}

TEST_F(LangPackTest, LabelsFollowAChangeOfLanguage) {
  WriteAsset("text/Langs/test.tsv", "Key\tENG\tGER\nStreet\tStreet\tStraße\n");
  LangPack::ChangeLangType(LangType::ENG);
  const SceneObject& root = Build(R"(<object>
      <label key="Street"/>
      <label text="Street" component="LangPackUI" isChangeUpper="true"/>
      <label text="Street" component="LangPackUI" IgnoreLangType="GER"/>
    </object>)");
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (const Label* label : root.GetAllInChildren<Label>()) shown.push_back(label->Text());
    return shown;
  };
  LangPack::ChangeLangType(LangType::GER);
  // In capitals ß becomes SS. The label that ignores German shows a space but hasn't lost its key:
  // the switch back brings Street again.
  EXPECT_THAT(texts(), testing::ElementsAre("Straße", "STRASSE", " "));
  LangPack::ChangeLangType(LangType::ENG);
  EXPECT_THAT(texts(), testing::ElementsAre("Street", "STREET", "Street"));
}

TEST_F(LangPackTest, AmountsAreWrittenAsTheLanguageWritesThem) {
  struct Case {
    LangType language;
    std::string whole, fraction, small;
  };
  for (const auto& [language, whole, fraction, small] : {
           Case{LangType::ENG, "107,996", "1,481.5", "724.86"},
           Case{LangType::KOR, "107,996", "1,481.5", "724.86"},
           Case{LangType::THA, "107,996", "1,481.5", "724.86"},
           Case{LangType::GER, "107.996", "1.481,5", "724,86"},
           Case{LangType::ESP, "107.996", "1.481,5", "724,86"},
           Case{LangType::ITA, "107.996", "1.481,5", "724,86"},
       }) {
    LangPack::ChangeLangType(language);
    SCOPED_TRACE(EnumName(language));
    EXPECT_EQ(Amount(107'996), whole);
    EXPECT_EQ(Amount(1481.5, 1), fraction);
    EXPECT_EQ(Amount(724.8644, 2), small);
    EXPECT_EQ(Amount(822.0, 1), "822");
    // Thirteen digits, four separators and the minus sign.
    EXPECT_EQ(Amount(-1'234'567'890'123LL).size(), 18u);
  }
}

TEST_F(LangPackTest, ATextTakesTheFormOfItsCountWhereTheLanguageHasOne) {
  // In German and Spanish 1 takes the form before the bar, and the other counts tried here, 0, 2
  // and -1, the one after it. Korean uses the first for 2 as well, and a text without a bar is
  // shown whole.
  const struct {
    LangType language;
    std::int64_t count;
    std::string_view text, shown;
  } cases[] = {{LangType::GER, 1, "Kiste|Kisten", "Kiste"},  {LangType::GER, 2, "Kiste|Kisten", "Kisten"},
               {LangType::ESP, 0, "Caja|Cajas", "Cajas"},    {LangType::KOR, 2, "상자|상자들", "상자"},
               {LangType::THA, 5, "กล่อง", "กล่อง"},           {LangType::ITA, 3, "Cassa", "Cassa"},
               {LangType::GER, -1, "Kiste|Kisten", "Kisten"}};
  for (const auto& [language, count, text, shown] : cases) {
    PrefsManager::SetLangType(static_cast<int>(language));
    EXPECT_EQ(LangPack::ForCount(text, count), shown) << EnumName(language) << " " << count;
  }
}

}  // namespace
}  // namespace torqlet
