/*
 * Plays the garage through its widgets and checks what the player reads and receives from quests,
 * achievements, daily gifts, level-ups, counters and merge animations. The fixture brings the game
 * to the garage, and its helpers put the quest manager into a chosen state. A test then raises
 * progress through a manager singleton, taps a handler named "Component.method" and reads labels
 * or wealth back. Expected amounts come mostly from the data tables, so a change of balance seldom
 * needs a change here. The order is to change state, wait for the popup, then tap, because a tap
 * needs its widget on screen.
 */
#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "data/tables/AchievementTable.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/PlayerLevelTable.h"
#include "data/tables/QuestTable.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/formats/JSONObject.h"
#include "framework/lang/Amount.h"
#include "game/widgets/PlayerLevelUpCell.h"
#include "player/garage/CarManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/AttendanceManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/util/Icons.h"
#include "player/wiring/MainScreen.h"
#include "player/wiring/PopupArguments.h"
#include "tests/scenarios/Scenario.h"
#include "ui/popup/PopupUI.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Progress : public Scenario {
 protected:
  // The base class is constructed first, so the game already exists here.
  Progress() { game->SkipToGarage(); }

  void DismissReward() {
    game->WaitForPopup(PopupType::RewardPopup);
    game->Tap("RewardPopup.onClick");
  }

  void AskToSkipQuest() {
    game->Tap("QuestUI.onClickPass");
    game->WaitForPopup(PopupType::QuestPassPopup);
  }

  static QuestManager& Quests() { return QuestManager::Instance(); }

  // Adds the whole goal at once, which is enough from any earlier progress. It completes the quest
  // without claiming it: the reward comes from a tap on the quest bar. A current quest must exist,
  // because its data is dereferenced unchecked.
  static void CompleteQuest() {
    const auto quest = Quests().CurrentQuestData();
    Quests().AddQuestValue(quest->QuestType, quest->Goal, quest->TargetID);
  }

  // Jumps to any quest without playing those before it, by writing a saved state with zero
  // progress and making the manager load it. The bar is then refreshed so that it shows the loaded
  // quest.
  static void GoToQuest(int id) {
    Preferences::Instance().SetString(Config::SAVE_QUEST_KEY,
                                      JSONObject{{"QuestCurrentID", id}, {"QuestCurrentValue", 0}}.ToString());
    Quests().LoadQuests();
    MainScreen::Instance().RefreshQuestBar();
  }

  // Tests call this repeatedly and rely on getting the same quest back. The table must hold at
  // least one quest with Pass set, since the result is dereferenced unchecked.
  static int SkippableQuest() {
    return QuestTable::Find([](const QuestData& quest) { return quest.Pass; })->id;
  }
};

TEST_F(Progress, TheQuestBarFoldsAndPaysOnlyACompleteQuest) {
  const auto first = Quests().CurrentQuestData();
  EXPECT_FALSE(game->IsVisible("QuestUI.m_passObject"));
  // The same tap has two meanings: on an incomplete quest it folds the bar and leaves the quest as
  // it was, on a complete one it pays and moves on.
  game->Tap("QuestUI.onClick");
  EXPECT_FALSE(game->IsVisible("QuestUI.m_descLabel"));
  EXPECT_EQ(Quests().CurrentQuestData(), first);

  CompleteQuest();
  EXPECT_EQ(game->Text("QuestUI.m_descLabel"), LangPack::Get("QuestCompleteRewardDesc"));
  game->Tap("QuestUI.onClick");
  DismissReward();
  EXPECT_EQ(Quests().CurrentQuestData()->id, first->NextQuestID);
  // The next quest starts counting from zero, whatever the finished one had reached.
  EXPECT_THAT(game->Text("QuestUI.m_descLabel"), testing::HasSubstr("(0/"));
}

TEST_F(Progress, AQuestRewardSaysWhatItIs) {
  LangPack::ChangeLangType(LangType::GER);
  // The pool must hold a track slot and nothing else, so that the popup has a single reward to
  // name.
  const auto slotQuest = QuestTable::Find([](const QuestData& quest) {
    const auto pool = RewardPoolTable::GetData(quest.RewardPoolID);
    return pool && pool->RewardTypes == std::vector{RewardType::TrackSlot};
  });
  ASSERT_TRUE(slotQuest);
  GoToQuest(slotQuest->id);
  CompleteQuest();
  game->Tap("QuestUI.onClick");
  game->WaitForPopup(PopupType::RewardPopup);
  const auto pool = RewardPoolTable::GetData(slotQuest->RewardPoolID);
  EXPECT_EQ(game->Text("RewardPopup.m_valueLabel"),
            "+1 " + TQUtil::GetRewardName(RewardType::TrackSlot, pool->RewardIDs.at(0)));
}

// GoToQuest runs again for every quest in every language, so the label is composed afresh for each
// pair. The assertion inside the loop ends the test at the first quest whose text lacks its goal.
TEST_F(Progress, EveryQuestFitsTheBarInEveryLanguageAndTheLastOneHidesIt) {
  for (int language = 0; language < kLanguageCount; ++language) {
    LangPack::ChangeLangType(static_cast<LangType>(language));
    for (const auto& quest : QuestTable::Datas()) {
      GoToQuest(quest->id);
      ASSERT_THAT(game->Text("QuestUI.m_descLabel"), testing::HasSubstr(Amount(quest->Goal)));
      Select("QuestUI.m_descLabel").Get<Widget>()->Check();
    }
  }
  // A NextQuestID of zero or less marks the end of the chain, where no further quest can fill the
  // bar.
  GoToQuest(QuestTable::Find([](const QuestData& quest) { return quest.NextQuestID <= 0; })->id);
  CompleteQuest();
  game->Tap("QuestUI.onClick");
  EXPECT_FALSE(game->IsVisible("QuestUI"));
}

TEST_F(Progress, OnlyAWatchedVideoSkipsAQuest) {
  GoToQuest(SkippableQuest());
  AskToSkipQuest();
  game->Tap("PopupUI.OnClickOK");
  game->AbortAdvert();
  // An aborted video leaves the quest where it was, so the second attempt starts from the same
  // state.
  EXPECT_EQ(Quests().CurrentQuestData()->id, SkippableQuest());

  AskToSkipQuest();
  game->Tap("PopupUI.OnClickOK");
  game->WatchAdvert();
  EXPECT_EQ(Quests().CurrentQuestData()->id, QuestTable::GetData(SkippableQuest())->NextQuestID);
  // A skip moves to the next quest without paying, so no reward popup may be left open.
  EXPECT_THAT(game->Popups(), IsEmpty());
}

TEST_F(Progress, AQuestCompletedDuringItsSkipKeepsItsReward) {
  GoToQuest(SkippableQuest());
  AskToSkipQuest();
  // The quest completes while the question is still open. Confirming must then start no video, or
  // the skip would throw away a reward already earned.
  CompleteQuest();
  game->Tap("PopupUI.OnClickOK");
  EXPECT_FALSE(game->IsBusy());
  EXPECT_TRUE(Quests().isComplete());

  // Loading the quest again resets its progress to zero, so the second case can complete it later,
  // while the video is already playing.
  GoToQuest(SkippableQuest());
  AskToSkipQuest();
  game->Tap("PopupUI.OnClickOK");
  CompleteQuest();
  game->WatchAdvert();
  EXPECT_TRUE(Quests().isComplete());
}

// Each thing with its name and amount; a car by its name.
TEST_F(Progress, TheRewardPopupShowsEachKindOfReward) {
  // A null text stands for a single car, which is shown by its name alone. Three of car 1 read
  // "Pip x3".
  const struct {
    RewardType type;
    int id, value;
    const char *sprite, *image, *text;
  } rewards[] = {
      {RewardType::Gold, 0, 12345, "m_iconSprite", "quest_gold", "12,345"},
      {RewardType::TeamBadge, 3, 40, "m_iconSprite", "team_badge_3", "40"},
      {RewardType::Gem, 0, 7, "m_iconSprite", "icon_victorygem", "7"},
      {RewardType::TimeAttackTicket, 0, 2, "m_iconSprite", "icon_ticket_timeattack", "2"},
      {RewardType::Car, 1, 3, "m_carSprite", "car_1", "Pip x3"},
      {RewardType::Car, 11, 1, "m_carSprite", "car_11", nullptr},
  };
  for (const auto& reward : rewards) {
    const auto pool = std::make_shared<RewardPoolData>();
    pool->RewardTypes = {reward.type};
    pool->RewardIDs = {reward.id};
    pool->RewardValues = {reward.value};
    game->Open(PopupType::RewardPopup, std::make_shared<RewardPopupData>(pool, "", "REWARD", false));
    EXPECT_EQ(Select(Format("RewardPopup.{0}", reward.sprite)).Get<Sprite>()->Image(), reward.image);
    // Car texts already contain the name, so they get no prefix. Other rewards read as the name, a
    // space and the amount, so 12345 gold ends in "12,345".
    const std::string named = reward.type == RewardType::Car ? "" : TQUtil::GetRewardName(reward.type, reward.id) + " ";
    EXPECT_EQ(game->Text("RewardPopup.m_valueLabel"),
              reward.text ? named + reward.text : CarTable::GetData(reward.id)->name_eng());
    game->Tap("RewardPopup.onClick");
  }
}

TEST_F(Progress, ClaimableAchievementsComeFirstAndClaimAllTakesEveryTier) {
  const auto row =
      AchievementTable::Find([](const AchievementData& data) { return data.Type == AchievementType::CarFusion; });
  // Each tier uses up its own goal, and the goal grows by GoalIncrease per tier: Goal, Goal +
  // GoalIncrease and Goal + 2 * GoalIncrease. With a goal of 10 and an increase of 5 that is 10 +
  // 15 + 20 = 45, the same as 3 * 10 + 3 * 5.
  const int threeTiers = 3 * row->Goal + 3 * row->GoalIncrease;
  AchievementManager::Instance().AddAchievementValue(row->Type, threeTiers);
  game->Tap("GameUI.onClickAchievement");
  game->WaitForPopup(PopupType::AchievementPopup);
  EXPECT_EQ(game->Text("AchievementCell.m_titleLabel"), row->name());
  // Just one achievement has progress, so it stands in the first cell and the second has nothing
  // to claim.
  EXPECT_FALSE(Select("AchievementCell#1.m_button").Get<znUIButton>()->Enabled());

  LangPack::ChangeLangType(LangType::THA);
  game->Tap("AchievementCell.onClick");
  game->WaitForPopup(PopupType::RewardPopup);
  EXPECT_EQ(game->Text("RewardPopup.m_valueLabel"),
            TQUtil::GetRewardName(RewardType::Diamond, 0) + " " + Amount(row->RewardValue));
  DismissReward();
  LangPack::ChangeLangType(LangType::ENG);
  // The exact comparison relies on the player starting without diamonds.
  EXPECT_EQ(Wealth::Instance().Diamond(), row->RewardValue);
  game->Tap("AchievementPopup.onClickOnAllReward");
  DismissReward();
  // The first tap claimed one tier, so this one has two left to pay. All tiers pay the same
  // amount, which makes three times RewardValue in total.
  EXPECT_EQ(Wealth::Instance().Diamond(), 3 * row->RewardValue);
  EXPECT_EQ(game->Text("AchievementCell.m_titleLabel"), row->name());
  EXPECT_FALSE(Select("AchievementCell.m_button").Get<znUIButton>()->Enabled());
  EXPECT_FALSE(Select("AchievementPopup.m_allButton").Get<znUIButton>()->Enabled());
}

TEST_F(Progress, AnAchievementCountsNoFurtherThanTheTierItWaitsToPay) {
  const auto row =
      AchievementTable::Find([](const AchievementData& data) { return data.Type == AchievementType::CarFusion; });
  AchievementManager::Instance().AddAchievementValue(row->Type, 2 * row->Goal);
  game->Tap("GameUI.onClickAchievement");
  game->WaitForPopup(PopupType::AchievementPopup);
  // Although twice the goal was added, the label stops at the unclaimed tier: with a goal of 10 it
  // reads "10/10", not "20/10".
  EXPECT_EQ(game->Text("AchievementCell.m_valueLabel"), Amount(row->Goal) + "/" + Amount(row->Goal));
}

TEST_F(Progress, EachDayOffersTheNextGiftOnce) {
  const int first = AttendanceManager::Instance().Index();
  for (int day = first; day <= AttendanceManager::kCycleDays; ++day) {
    // Cells count from zero, and the remainder takes the last pass, where day equals kCycleDays,
    // back to cell 0.
    const std::string cell = Format("AttendanceCell#{0}", day % AttendanceManager::kCycleDays);
    // A gift needs a new day, so the clock moves before the popup opens.
    game->DeviceClock().Advance(TimeSpan::FromHours(24));
    game->Open(PopupType::AttendancePopup);
    game->Tap(cell + ".onClick");
    DismissReward();
    game->Back();

    // Opening the popup again the same day shows that the claim was kept: the cell is covered and
    // no cell offers a button.
    game->Open(PopupType::AttendancePopup);
    EXPECT_TRUE(game->IsVisible(cell + ".m_coverObject"));
    for (int other = 0; other < AttendanceManager::kCycleDays; ++other) {
      EXPECT_FALSE(game->IsVisible(Format("AttendanceCell#{0}.m_buttonObject", other)));
    }
    game->Back();
  }
  EXPECT_GT(Wealth::Instance().Diamond(), 0);
}

TEST_F(Progress, ALevelUpListsItsRewardsAndLeadsToTheQuickMergeGuide) {
  // Sets the unlock to the very next level, so that one level-up is enough to bring the guide.
  ConfigTable::Get().QuickMergeButtonOpenLevel = TQUser::Instance().Level() + 1;
  // Read before the experience is added, because the popup shows the level being left and pays
  // that level's rewards.
  const auto level = TQUser::Instance().PlayerLevelData();
  TQUser::Instance().AddExp(level->Exp);
  game->WaitForPopup(PopupType::PlayerLevelUPPopup);
  EXPECT_EQ(game->Text("PlayerLevelUPPopup.m_currentLevelLabel"), Format("{0}", level->id));
  EXPECT_EQ(game->Text("PlayerLevelUpCell#0.m_countLabel"), Format("{0}", level->RewardGold));
  EXPECT_EQ(game->Text("PlayerLevelUpCell#1.m_countLabel"), Format("{0}", level->RewardCash));
  // Gold and cash take the first two cells, and the pool adds one cell per reward: a pool of three
  // makes five.
  EXPECT_EQ(VisibleComponents(PlayerLevelUpCell::StaticType()).size(),
            2 + RewardPoolTable::GetData(level->RewardPoolID)->RewardTypes.size());
  game->Tap("PlayerLevelUPPopup.OnClickOK");
  EXPECT_THAT(game->Popups(), ElementsAre("QuickMergeGuidePopup"));
}

TEST_F(Progress, APrizeCardNamesEveryKindOfRewardInThePlayersLanguage) {
  TQUser::Instance().AddExp(TQUser::Instance().PlayerLevelData()->Exp);
  game->WaitForPopup(PopupType::PlayerLevelUPPopup);
  // Reuses a cell of the open level-up popup for every reward type, which is why the test levels
  // up first.
  const auto nameOf = [this](RewardType type) {
    Visible<PlayerLevelUpCell>().Show(type, 1, 1, 0);
    game->Wait(0.4);
    return game->Text("PlayerLevelUpCell.m_nameLabel");
  };
  using enum RewardType;
  for (const LangType language : {LangType::KOR, LangType::THA}) {
    LangPack::ChangeLangType(language);
    for (const RewardType type :
         {TrackSlot, GarageSlot, Diamond, Gold, CarBox, Car, TeamBadge, TimeAttackTicket, Gem}) {
      // Korean and Thai are not written in Latin letters, so an empty name or any Latin letter
      // shows that a translation is lacking.
      EXPECT_THAT(nameOf(type), testing::Not(testing::ContainsRegex("^$|[A-Za-z]"))) << EnumName(type);
      EXPECT_THAT(game->Problems(), testing::IsEmpty());
    }
  }
}

TEST_F(Progress, TheProfileShowsEachCounterUnderItsOwnName) {
  // The counts all differ, so a label tied to the wrong counter cannot pass by chance.
  const std::tuple<RecordType, int, const char*> counters[] = {{RecordType::FusionCar, 11, "m_carFusionLabel"},
                                                               {RecordType::GainRareCar, 12, "m_rareCarLabel"},
                                                               {RecordType::WatchAD, 13, "m_adLabel"},
                                                               {RecordType::UseQuickMerge, 14, "UseQuickMergeLabel"}};
  for (const auto& [type, count, label] : counters) RecordManager::Instance().Add(type, count);
  game->Tap("GameUI.onClickPlayerInfo");
  game->WaitUntil([&] { return game->IsVisible("PlayerInfoPopup.m_contentObject"); }, 1);
  for (const auto& [type, count, label] : counters)
    EXPECT_EQ(game->Text(Format("PlayerInfoPopup.{0}", label)), Format("{0}", count));
}

TEST_F(Progress, MergeAnimationsPlayOutAndCloseThemselves) {
  const auto car = [](int id) { return CarManager::Instance().AddCar(id, -1, false); };
  game->Open(PopupType::MergeAnimationPopup, std::make_shared<MergeAnimationPopupData>(car(4)));
  game->Wait(2);
  EXPECT_EQ(game->Text("MergeAnimationPopup.m_preLevelLabel"), "3");
  // Nothing is tapped: the popup has to close by itself within the limit.
  game->WaitUntil([&] { return game->Popups().empty(); }, 2);

  // Car 11 starts without the coloured top and gains it during the animation, while car 21 has it
  // from the first frame. Both must show it after 2.5 seconds.
  for (const auto& [id, colouredFromTheStart] : {std::pair(11, false), std::pair(21, true)}) {
    game->Open(PopupType::RareMergeAnimationPopup, std::make_shared<RareMergeAnimationPopupData>(car(id)));
    EXPECT_EQ(game->IsVisible("RareMergeAnimationPopup.m_bgTopSprite"), colouredFromTheStart);
    game->Wait(2.5);
    EXPECT_TRUE(game->IsVisible("RareMergeAnimationPopup.m_bgTopSprite"));
    game->WaitUntil([&] { return game->Popups().empty(); }, 2);
  }
}

}  // namespace
}  // namespace torqlet
