/*
 * Drives the car guide, the new-car popups, a racer's profile and the stat bars through taps in
 * the running game. Each test starts in the garage, adds the cars it needs through the manager,
 * opens a popup and reads what the widgets show. Where a button is covered or disabled, the tests
 * also send its message directly, because the handler itself must refuse a reward that is not due.
 * The short waits let slides and popup changes finish before the next tap.
 */
#include "data/records/Wealth.h"
#include "data/tables/CarTable.h"
#include "data/tables/CharacterTable.h"
#include "engine/input/Input.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "game/widgets/StatCell.h"
#include "player/garage/CarManager.h"
#include "player/progress/RecordManager.h"
#include "player/wiring/PopupArguments.h"
#include "tests/scenarios/Scenario.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Collection : public Scenario {
 protected:
  Collection() { game->SkipToGarage(); }

  void OpenBook() {
    game->Tap("GameUI.onClickDropDown");
    game->Wait(0.3);
    game->Tap("GameUI.onClickCarGuide");
    game->WaitForPopup(PopupType::CarGuidePopup);
  }

  void ShowNewCar(int id, bool isFirstOfTeam) {
    const auto car = CarManager::Instance().AddCar(id, -1, false);
    game->Open(PopupType::CarInfoPopup, std::make_shared<CarInfoPopupData>(car, isFirstOfTeam));
  }

  /// Closes the top popup until none is left, and lists them.
  std::vector<std::string> CloseAll() {
    // Closing one popup can bring up the next, so the list is read anew in each round. The limit
    // of ten ends the loop if popups keep coming.
    std::vector<std::string> seen;
    while (!game->Popups().empty() && seen.size() < 10) {
      seen.push_back(game->Popups().back());
      game->Back();
      game->Wait(0.4);
    }
    return seen;
  }
};

TEST_F(Collection, ACollectedCarPaysOnceAndAnUnknownOneNothing) {
  OpenBook();
  EXPECT_TRUE(game->IsVisible("CarGuidePopup.BasicBadgeObject"));
  EXPECT_FALSE(game->IsVisible("CarGuidePopup.RareBadgeObject"));
  // Worked out before the first tap and compared at the end, so the three attempts together may
  // pay just one reward.
  const std::int64_t expected = Wealth::Instance().Diamond() + CarTable::GetData(1)->CollectRewardDia;

  game->Tap("CarGuideLayer.onClickReward");
  EXPECT_TRUE(game->IsVisible("CarGuideLayer.m_rewardCompleteCoverObject"));
  EXPECT_FALSE(game->IsVisible("CarGuideInventoryCell.m_badgeObject"));
  EXPECT_FALSE(game->IsVisible("CarGuidePopup.BasicBadgeObject"));
  // Sent past the button, since the covered reward can no longer be reached by a tap.
  Select("CarGuideLayer").SendMessage("onClickReward");

  game->Tap("CarGuideInventoryCell#9");
  EXPECT_EQ(game->Text("CarInfoUI.m_nameEngLabel"), "Apex");
  EXPECT_FALSE(game->CanTap(Select("CarGuideLayer.m_rewardButton")));
  Select("CarGuideLayer").SendMessage("onClickReward");
  EXPECT_EQ(Wealth::Instance().Diamond(), expected);

  // The restart shows that the paid mark was saved; without it the reward could be taken again.
  RestartInGarage();
  EXPECT_TRUE(RecordManager::Instance().GetCollectCar(1)->IsGainReward);
}

TEST_F(Collection, TheCarouselReachesTheRewardOfALaterStage) {
  const auto secondStage = CarTable::GetData(21);
  CarManager::Instance().AddCar(secondStage->id, -1, false);
  OpenBook();
  game->Tap("CarGuidePopup/TabRare");
  EXPECT_EQ(VisibleComponents(*ComponentType::Named("CarGuideInventoryCell")).size(),
            CarTable::GetRareCarFlow().size());
  EXPECT_TRUE(game->IsVisible("CarGuideInventoryCell.m_badgeObject"));
  // The second dot marks the stage whose reward is waiting, while the carousel still shows the
  // first stage, where the button cannot be tapped.
  EXPECT_EQ(Select("CarGuideInventoryCell.m_dotSprits#1").Get<Sprite>()->Image(), "guide_index_yellow_on");
  EXPECT_FALSE(game->CanTap(Select("CarGuideLayer.m_rewardButton")));

  game->Tap("SliderScrollView.onClickRight");
  game->Wait(0.3);
  game->Tap("CarGuideInventoryCell");  // The selected cell leaves the carousel where it is.
  const std::int64_t before = Wealth::Instance().Diamond();
  game->Tap("CarGuideLayer.onClickReward");
  EXPECT_EQ(Wealth::Instance().Diamond(), before + secondStage->CollectRewardDia);
  EXPECT_FALSE(game->IsVisible("CarGuideInventoryCell.m_badgeObject"));

  game->Tap("SliderScrollView.onClickRight");
  // The tap interrupts a running slide. The new cell must start at its own first stage with the
  // picture at position 0, free of any leftover offset.
  game->Tap("CarGuideInventoryCell#1");  // In the middle of the slide.
  game->Wait(0.3);
  EXPECT_EQ(game->Text("CarInfoUI.m_nameEngLabel"), CarTable::GetData(12)->name_eng());
  EXPECT_EQ(Select("CarInfoUI.m_iconSprite").position.x, 0);
}

TEST_F(Collection, OnlyTheFirstNewTeamLeadsToTheReviewAndTheOffer) {
  ShowNewCar(11, true);
  EXPECT_THAT(CloseAll(), ElementsAre("CarInfoPopup", "UnlockCarInfoPopup", "ReviewPopup", "PackagePopup"));
  ShowNewCar(12, false);
  EXPECT_THAT(CloseAll(), ElementsAre("CarInfoPopup"));
  // Another new team, yet neither the review nor the offer appears again. This one has its own
  // unlock popup and leads to time attack instead.
  ShowNewCar(71, true);
  EXPECT_THAT(CloseAll(), ElementsAre("CarInfoPopup", "UnlockNotTrackCarInfoPopup", "TimeAttackOpenPopup"));
}

TEST_F(Collection, ARacersProfileTypesItsStoryAndLeadsToTheCar) {
  CarManager::Instance().AddCar(11, -1, false);
  game->Tap("GameUI.onClickUpgrade");
  // Taps would be lost while input is still blocked by the opening screen.
  game->WaitUntil([] { return Input::Instance().IsTouchEnabled(); });
  game->Tap("RacerUprageCell.onClickInfo");
  // Long enough for the typed texts to finish; the labels fill up letter by letter.
  game->Wait(3.5);
  EXPECT_EQ(game->Text("CharacterInfoPopup.m_nameEngTypewriter"), "Juno");
  EXPECT_THAT(game->Text("CharacterInfoPopup.m_nameKorTypewriter"), IsEmpty());
  EXPECT_EQ(game->Text("CharacterInfoPopup.m_descTypewriter_2"), LangPack::Get(CharacterTable::GetData(1)->SubDesc));

  game->Tap("CharacterInfoPopup.onClickCar");
  game->WaitForPopup(PopupType::CarInfoPopup);
  EXPECT_THAT(game->Text("CarInfoUI.m_nameEngLabel"), HasSubstr("Ember Wing"));
}

TEST_F(Collection, AStatBarRisesInItsTimeAndFallsAtOnce) {
  ShowNewCar(11, false);
  StatCell& bar = Visible<StatCell>();
  const auto shown = [&] {
    return game->Text("StatCell.m_valueLabel") + "/" + game->Text("StatCell.m_nextValueLabel");
  };
  bar.MaxValue = 100;

  // With the last argument true the bar rises from 0. Halfway, 13 and 17 stand at 6.5 and 8.5,
  // shown without their fractions as 6 and 8.
  bar.Show(13, 17, true);
  game->Wait(StatCell::ANIMATION_SEC / 2);
  EXPECT_EQ(shown(), "6/8");
  game->Wait(StatCell::ANIMATION_SEC);
  EXPECT_EQ(shown(), "13/17");

  // With false it rises from the values shown before: 13 + 5 / 2 = 15.5 and 17 + 7 / 2 = 20.5 give
  // 15 and 20.
  bar.Show(18, 24, false);
  game->Wait(StatCell::ANIMATION_SEC / 2);
  EXPECT_EQ(shown(), "15/20");

  // A lower value is shown at once, after a single step. A next value of -1 reads MAX, and the bar
  // stands at 5 of 100, or 0.05. A next value of 0, below, hides the label.
  bar.Show(5, -1, false);
  game->Step();
  EXPECT_EQ(shown(), "5/MAX");
  EXPECT_FLOAT_EQ(Select("StatCell.m_progressBar").Get<ProgressBar>()->Value(), 0.05f);

  bar.Show(5, 0, false);
  EXPECT_FALSE(game->IsVisible("StatCell.m_nextValueLabel"));
}

}  // namespace

}  // namespace torqlet
