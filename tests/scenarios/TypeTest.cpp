/*
 * Checks how text is set and counted in Korean and Thai. The tests switch the language, bring a
 * label or text field on screen, and look at its fonts, its lines or the text it accepts.
 */
#include "engine/draw/TextBlock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "player/user/TQUser.h"
#include "tests/scenarios/Scenario.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

class Type : public Scenario {
 protected:
  const TextBlock& BlockOf(std::string_view selector) { return Select(selector).Get<Label>()->Block(); }
};

TEST_F(Type, ALineOfKoreanIsOfOneFaceDigitsAndLatinLettersIncluded) {
  game->SkipToGarage();
  LangPack::ChangeLangType(LangType::KOR);
  // Gives the labels time to be set again in the new language before their blocks are read.
  game->Wait(0.1);
  const TextBlock& quest = BlockOf("QuestUI.m_descLabel");
  // Without a digit in the quest text, finding a single font family would prove nothing.
  ASSERT_THAT(game->Text("QuestUI.m_descLabel"), testing::ContainsRegex("[0-9]"));
  EXPECT_THAT(quest.Families(), ElementsAre("NanumSquare"));
  EXPECT_THAT(BlockOf("PlayerThumbnailUI.m_levelLabel").Families(), ElementsAre("NanumSquare")) << "LV.1";
}

TEST_F(Type, AThaiMenuEntryKeepsItsWordsOnOneLine) {
  game->SkipToGarage();
  LangPack::ChangeLangType(LangType::THA);
  game->Tap("GameUI.onClickDropDown");
  game->Wait(0.4);
  const SceneObject& entry = Select("GameUI.onClickFaq");
  const Label& label = *entry.GetAllInChildren<Label>().front();
  // One line equal to the whole text shows that it was neither wrapped nor cut.
  EXPECT_THAT(label.Block().Lines(), ElementsAre(LangPack::Get("MenuFaq")));
  EXPECT_TRUE(label.Block().Fits());
}

TEST_F(Type, AThaiNicknameIsAsLongAsItLooks) {
  // The language has to be set before the restart, because this test begins at the intro.
  options.language = LangType::THA;
  Restart();
  game->WaitForScene("Intro");
  game->Tap("IntroUI.onClickSkip");
  game->WaitForScene("Title");
  game->Wait(0.4);
  game->Tap("TitleUI.onClick");
  game->WaitForPopup(PopupType::NicknamePopup);

  // Fifteen code points, eleven letters as they are seen.
  const std::string name = "สมศักดิ์ดีใจมาก";
  game->Tap("NicknamePopup.m_input");
  // Eleven letters are in the field already, so only the first of these three still fits.
  game->Type(name + "กขค");
  EXPECT_EQ(Visible<TextInput>().Text(), name + "ก") << "twelve letters, and not one more";
  Visible<TextInput>().SetText(name);
  game->Tap("NicknamePopup.onClick");
  game->WaitForScene("Game");
  EXPECT_EQ(TQUser::Instance().Nickname(), name) << "the server counts as the field does";
}

}  // namespace
}  // namespace torqlet
