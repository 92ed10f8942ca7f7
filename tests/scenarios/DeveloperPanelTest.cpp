/*
 * Runs the commands of the developer panel by tapping their buttons and compares the player's
 * records before and after. The fixture turns on the development setting and restarts, then opens
 * the panel from the drop-down menu. Commands that open a popup must return to the panel before
 * the next one can be tapped. The last test fills the game with gifts and checks that a reset
 * leaves the same saved state as a new game.
 */
#include "data/records/Character.h"
#include "data/records/Wealth.h"
#include "engine/core/Preferences.h"
#include "engine/platform/services/ReminderService.h"
#include "engine/widgets/TextInput.h"
#include "framework/Config.h"
#include "game/effects/DecorationManager.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/StorageManager.h"
#include "player/progress/RecordManager.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/user/TQUser.h"
#include "tests/scenarios/Scenario.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

/// In the garage or waiting for a slot.
int CarCount() {
  return static_cast<int>(CarManager::Instance().Cars().size()) + StorageManager::Instance().GetStorageCount();
}

class DeveloperPanel : public Scenario {
 protected:
  DeveloperPanel() {
    // Set before the restart, since the scenario's base has already started a game without it.
    options.settings.development = true;
    RestartInGarage();
    game->Tap("GameUI.onClickDropDown");
    game->Wait(0.3);
    game->Tap("GameUI.onClickCheat");
    game->WaitForPopup(PopupType::CheatPopup);
  }

  void Run(const std::string& command) { game->Tap("CheatPopup." + command); }

  void ExpectPopup(const std::string& command, const std::string& kind) {
    Run(command);
    EXPECT_THAT(game->Popups(), ElementsAre("CheatPopup", kind)) << command;
    // Gives the popup time to finish opening before it is closed again.
    game->Wait(0.4);
    PopupUI::HidePopup();
    game->WaitForPopup(PopupType::CheatPopup);
  }
};

TEST_F(DeveloperPanel, GrantsMoneyBoostsAndLevels) {
  for (const auto* command : {"onClickAddGold", "onClickAddCash", "onClickGem", "onClickAddTeamBadge"}) Run(command);
  const Wealth& wallet = Wealth::Instance();
  // Gold is compared before the level-up command runs, because a level brings gold of its own.
  EXPECT_EQ(wallet.Gold(), Wealth::kFirstGold + 99'999'999);
  EXPECT_GE(wallet.Diamond(), 9'999'999);
  EXPECT_EQ(wallet.Gem(), 1'000'000);
  EXPECT_EQ(wallet.GetTeamBadge(5), 10'000'000);

  Run("onClickDoubleGoldBuff");
  EXPECT_TRUE(TQUser::Instance().isDoubleGoldBuff());
  ExpectPopup("onClickLevelUP", "PlayerLevelUPPopup");
  EXPECT_EQ(TQUser::Instance().Level(), 1);

  Run("onClickReset");
  // The reset takes effect with the next step, so the records are read after it.
  game->Step();
  EXPECT_EQ(TQUser::Instance().Level(), 0);
  EXPECT_EQ(wallet.Gem(), 0);
}

TEST_F(DeveloperPanel, GrantsCarsAndSlotsAndLosesNoneToAFullGarage) {
  // The number is how many cars each command gives, 78 in total. That is more than the garage
  // holds, so the later gifts must go to storage rather than vanish.
  const std::pair<const char*, int> gifts[] = {
      {"onClickAdd10StepCar", 1}, {"onClickDinosaur", 1},     {"onClickWeggis", 1},      {"onClickAddRare", 15},
      {"onClickAddRareCar1", 25}, {"onClickAddRareCar2", 25}, {"onClickAddRareCar3", 10}};
  for (const auto& [command, cars] : gifts) {
    const int before = CarCount();
    Run(command);
    EXPECT_EQ(CarCount(), before + cars) << command;
  }
  EXPECT_GT(StorageManager::Instance().GetStorageCount(), 0);
  EXPECT_EQ(CharacterManager::Instance().GetCharacterCount(), 15);

  // The second round asks for slots that are already there, and the counts must stay at the
  // maximum.
  for (int i = 0; i < 2; ++i) {
    Run("onClickUnlockGarageSlotNormal");
    Run("onClickUnlockGarageSlotRare");
  }
  EXPECT_EQ(TQUser::Instance().GarageNormalSlotCount(), Config::MAX_GARAGE_SLOT_COUNT);
  EXPECT_EQ(TQUser::Instance().GetGarageSlotCount(GarageType::Rare, 5), Config::MAX_GARAGE_SLOT_COUNT);

  const std::size_t boxes = CarBoxManager::Instance().CarBoxs().size();
  Run("onClickRareBox");
  EXPECT_EQ(CarBoxManager::Instance().CarBoxs().size(), boxes + 1);
}

TEST_F(DeveloperPanel, StartsEventsAndOpensRewards) {
  Run("ShowDrone");
  EXPECT_TRUE(DecorationManager::Find()->IsDroneFlying());
  Run("onClickCaster");
  EXPECT_TRUE(game->IsVisible("CasterManager.m_textLabel"));
  const std::size_t reminders = ReminderService::Instance().Pending().size();
  Run("onClickPush");
  // Sending a reminder from the panel must leave the number of pending ones as it was.
  EXPECT_EQ(ReminderService::Instance().Pending().size(), reminders);
  Run("onClickAllClearTimeAttack");
  EXPECT_EQ(TimeAttackLeagueManager::Instance().GetCompleteLastFloorID(), 16);
  // The empty suffix stands for the first command, which has no number in its name.
  for (const std::string band : {"", "2", "3", "4", "5"}) {
    ExpectPopup("onClickPvpRankingReward" + band, "PvpRankingRewardPopup");
  }
}

TEST_F(DeveloperPanel, ARacerLevelMustBeANumberWithinRange) {
  Run("onClickWeggis");
  Run("onClickCharacterLevel");
  // Nothing has been typed yet, and an empty field brings no answer at all.
  EXPECT_EQ(game->Alert(), std::nullopt);

  for (const auto& [text, answer] :
       {std::pair{"7", "Complete"}, {"seven", "Fail"}, {"3x", "Fail"}, {"1000", "Fail"}, {"-1", "Fail"}}) {
    // Emptied first, so the field holds just the text typed in this round.
    Visible<TextInput>().SetText("");
    game->Tap("CheatPopup.m_input");
    game->Type(text);
    Run("onClickCharacterLevel");
    EXPECT_EQ(game->Alert(), answer) << text;
    EXPECT_EQ(CharacterManager::Instance().Characters().front()->EnchantLevel, 7) << text;
  }
}

TEST_F(DeveloperPanel, TheResetLeavesNothingOfTheOldGame) {
  // Reads the saved texts directly and not the records in memory, so a reset that cleared only
  // memory would be noticed.
  const auto savedSlices = [] {
    std::vector<std::string> slices;
    for (const auto key : {Config::SAVE_GOLD_KEY, Config::SAVE_TEAM_BADGE_KEY, Config::SAVE_CAR_KEY,
                           Config::SAVE_DOUBLE_GOLD_BUFF_KEY}) {
      slices.push_back(Preferences::Instance().GetString(key));
    }
    return slices;
  };
  const std::vector<std::string> newGame = savedSlices();
  for (const auto* command : {"onClickAddGold", "onClickAddTeamBadge", "onClickAddRareCar1", "onClickDoubleGoldBuff",
                              "onClickUnlockGarageSlotNormal", "onClickAllClearTimeAttack"}) {
    Run(command);
  }
  TQUser& user = TQUser::Instance();
  // These leave a sponsor time and a quit time in the old game, both of which the reset has to
  // discard.
  user.SaveSponsorTime();
  user.SaveQuitTime();
  game->DeviceClock().Advance(TimeSpan::FromMinutes(1));
  const DateTime resetAt = DateTime::Now();

  Select("CheatPopup").SendMessage("onClickReset");
  // This gold arrives between the reset and the scene change. It must not reach the new game's
  // save, or the comparison below fails.
  Wealth::Instance().AddGold(1);  // A lap that ends before the scene has changed.
  game->Step();
  EXPECT_EQ(savedSlices(), newGame);
  EXPECT_EQ(CarCount(), 1);
  EXPECT_EQ(CharacterManager::Instance().GetCharacterCount(), 0);
  EXPECT_EQ(RecordManager::Instance().GetCollectRareCarCount(), 0);
  EXPECT_EQ(TimeAttackLeagueManager::Instance().GetCompleteLastFloorData(), nullptr);
  EXPECT_EQ(user.GarageNormalSlotCount(), TQUser::kFirstNormalSlotCount);
  // The new game's absence starts as its garage opens, not at the old game's last save.
  EXPECT_GE(user.QuitTime(), resetAt);
  // The sponsor was taken just a minute ago, well within its interval, so it can be ready here
  // only if the old time is gone.
  EXPECT_TRUE(user.ValidSponsor());
  EXPECT_LT(user.GetNowPlayTime(), 1);
  EXPECT_EQ(LangPack::langType(), LangType::ENG);
}

}  // namespace

}  // namespace torqlet
