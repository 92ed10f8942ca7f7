/*
 * Plays the game from its first start as a new player would, mostly through taps and drags on
 * named interface elements. The fixture's helpers chain together: Arrive goes through the intro,
 * title, notice and guide, Grow makes one move in the garage, and Drag and Answer serve both.
 * State is read straight from the singleton managers, so anything compared across a restart is
 * first copied into local values. One test follows a whole sitting and checks what survives two
 * hours away. The other checks which stretch of absence the offline reward counts when the guide
 * was interrupted.
 */
#include "data/records/Buff.h"
#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "data/tables/QuestTable.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarManager.h"
#include "player/progress/QuestManager.h"
#include "player/user/TQUser.h"
#include "tests/scenarios/Scenario.h"
#include "ui/widgets/lists/SliderScrollView.h"

namespace torqlet {
namespace {

/// What a newcomer does with a newly installed game, by taps and drags alone.
class FirstSitting : public Scenario {
 protected:
  static constexpr int kIntroPages = 9;

  // Waits for the popup before tapping, since the button cannot be found until its popup is open.
  void Answer(PopupType popup, std::string_view button) {
    game->WaitForPopup(popup);
    game->Tap(button);
  }

  void TapTitle() {
    game->WaitForScene("Title");
    game->Wait(0.4);
    game->Tap("TitleUI.onClick");
  }

  /// Through the intro, the title and the notice to the first page of the guide.
  void ArriveAtTheGuide() {
    game->WaitForScene("Intro");
    for (int page = 0; page < kIntroPages; ++page) {
      game->Tap("IntroUI.onClickNext");
      game->Wait(0.5);
    }
    TapTitle();
    game->WaitForPopup(PopupType::NicknamePopup);
    game->Tap("TextInput");
    game->Type("Newcomer");
    game->Tap("NicknamePopup.onClick");
    Answer(PopupType::DataSaveLoadInfoPopup, "PopupUI.OnClickOK");
  }

  /// Reads the guide to its end and takes the first day's check-in.
  void FinishTheGuide() {
    game->WaitForPopup(PopupType::HelpPopup);
    // Starts at 1 because the first page is already showing: a guide of 5 pages takes 4 taps to
    // reach its last one.
    for (int page = 1; page < Visible<SliderScrollView>().MAX; ++page) game->Tap("SliderScrollView.onClickRight");
    game->Wait(0.3);
    game->Tap("HelpPopup.OnClickOK");
    Answer(PopupType::AttendancePopup, "AttendanceCell.onClick");
    Answer(PopupType::RewardPopup, "RewardPopup.onClick");
    game->Tap("AttendancePopup.OnClickCancel");
  }

  void Arrive() {
    ArriveAtTheGuide();
    FinishTheGuide();
  }

  void Drag(const Car& car, std::string_view to) {
    game->Drag(Format("CarSlot#{0}", car.SlotIndex), to);
    game->Wait(0.4);
  }

  /// Merges a pair, or buys a car when there is none, and taps away whatever celebrates it.
  void Grow() {
    // A copy, because erase_if below strips every car that is not of the kind to be merged, and
    // the manager's own list must stay whole.
    CarManager::CarList pair = Cars();
    std::erase_if(pair,
                  [id = CarManager::Instance().GetValidFusionCarID()](const auto& car) { return car->Data->id != id; });
    if (pair.size() >= 2) {
      Drag(*pair[1], Format("CarSlot#{0}", pair[0]->SlotIndex));
    } else {
      game->Tap("GameUI.onClickBuyCar");
    }
    // The number of popups is taken once and the topmost is closed each time. The level-up popup
    // is left through its OK button, the others through cancel.
    for (std::size_t open = game->Popups().size(); open > 0; --open) {
      const std::string top = game->Popups().back();
      game->Wait(0.3);
      game->Tap(top == "PlayerLevelUPPopup" ? top + ".OnClickOK" : top + ".OnClickCancel");
    }
  }

  static const CarManager::CarList& Cars() { return CarManager::Instance().Cars(); }
  static std::int64_t Gold() { return Wealth::Instance().Gold(); }

  // Plain numbers instead of car pointers, so the snapshot can be compared after a restart. The
  // pairs follow the order of the car list, so a changed order also counts as a difference.
  static std::vector<std::pair<int, int>> KindsBySlot() {
    std::vector<std::pair<int, int>> kinds;
    for (const auto& car : Cars()) kinds.emplace_back(car->SlotIndex, car->Data->id);
    return kinds;
  }
};

TEST_F(FirstSitting, LeadsFromTheIntroToABoostAndIsAllThereTheNextTime) {
  constexpr int kMostMovesToALevel = 30;
  Arrive();
  // The cap ends the loop if the level never rises, and the assertion after it then reports the
  // failure.
  for (int move = 0; move < kMostMovesToALevel && TQUser::Instance().Level() == 0; ++move) Grow();
  ASSERT_EQ(TQUser::Instance().Level(), 1);

  const int firstQuest = QuestManager::Instance().CurrentQuestData()->id;
  game->Tap("QuestUI.onClick");
  Answer(PopupType::RewardPopup, "RewardPopup.onClick");
  const auto quest = QuestManager::Instance().CurrentQuestData();
  EXPECT_NE(quest->id, firstQuest);

  const std::size_t carCount = Cars().size();
  game->Tap("GameUI.onClickBuyCar");
  // Read after the purchase and before the sale, so the price paid is already gone and only the
  // sale value is still to come.
  const std::int64_t goldAfterSale = Gold() + Cars().back()->Data->SellGold;
  Drag(*Cars().back(), "GameUI.m_sellTrans");
  Answer(PopupType::WarningPopup, "WarningPopup.OnClickOK");
  EXPECT_EQ(Cars().size(), carCount);
  EXPECT_EQ(Gold(), goldAfterSale);

  game->Tap("GameUI.onClickSpeedUP");
  Answer(PopupType::SpeedUpPopup, "SpeedUpPopup.onClickAD");
  game->WatchAdvert();
  game->Tap("SpeedUpPopup.OnClickCancel");
  EXPECT_TRUE(TQUser::Instance().isSpeedUp());

  // A car has to be racing before the restart: the gold must grow here, and the front car must
  // still be in play afterwards.
  Drag(*Cars().front(), "StartingPointUI");
  game->WaitUntil([before = Gold()] { return Gold() > before; }, 15);

  const auto garage = KindsBySlot();
  const std::int64_t gold = Gold();
  const DateTime boostEnd = TQUser::Instance().SpeedUpEndTime();
  const float bestRate = TQUser::Instance().HighGoldPerSec();
  const TimeSpan away = TimeSpan::FromHours(2);
  Restart(away);
  TapTitle();
  // The notice was read the first time.
  game->WaitForPopup(PopupType::OfflineRewardPopup);
  // An exact match, so the notice answered in the first sitting must not appear again beside the
  // reward.
  EXPECT_THAT(game->Popups(), testing::ElementsAre("OfflineRewardPopup"));
  EXPECT_GE(Gold(), gold);
  EXPECT_EQ(TQUser::Instance().Nickname(), "Newcomer");
  EXPECT_EQ(TQUser::Instance().Level(), 1);
  EXPECT_EQ(QuestManager::Instance().CurrentQuestData()->id, quest->id);
  EXPECT_EQ(KindsBySlot(), garage);
  EXPECT_EQ(Cars().front()->Status, CarStatus::Play);
  EXPECT_EQ(TQUser::Instance().SpeedUpEndTime().ToString(), boostEnd.ToString());

  const float share = BuffManager::Instance().GetBuff(SkillType::OfflineRewardRateUp)->Value;
  // Two hours are 7200 seconds, so a best rate of 10 with a share of 0.5 would owe 36000, give or
  // take 360. The gold is compared while the popup is still open, so the amount must be credited
  // without a tap.
  const double owed = bestRate * away.TotalSeconds() * share;
  EXPECT_NEAR(static_cast<double>(Gold() - gold), owed, 0.01 * owed);
}

TEST_F(FirstSitting, TheTimeAwayBeforeTheGuideIsReadIsNotPaidAfterAKill) {
  ArriveAtTheGuide();
  // Back two days later, the guide starts again, and the first entry offers nothing for the days away.
  Restart(TimeSpan::FromDays(2));
  TapTitle();
  FinishTheGuide();
  ASSERT_THAT(game->Popups(), testing::IsEmpty());
  // Killed at once, the game was seen running a moment ago: only the time since counts as away.
  KillAndRestart(TimeSpan::FromMinutes(10));
  TapTitle();
  game->WaitForPopup(PopupType::OfflineRewardPopup);
  // The pattern has to match the whole label. The seconds stay open because some time passes in
  // the game around the ten minutes away.
  EXPECT_THAT(game->Text("OfflineRewardPopup.m_timeLabel"), testing::MatchesRegex(".* 10m [0-9]+s"));
}

}  // namespace
}  // namespace torqlet
