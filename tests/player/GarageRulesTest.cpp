/*
 * Plays through the garage's rules with a new player: merging, room on the pages, box drops, the
 * storage queue and the list of racing cars. Actions go through the fake garage, which checks
 * placements against the managers' lists, and results are read from the managers, the store or the
 * requested popups. Chance is fixed by queueing draws before the action that uses them, and time
 * by moving the clock. The starter car holds slot 0, so the first car won stands in slot 1.
 */
#include "data/records/StorageData.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/progress/RecordManager.h"
#include "player/util/Rewards.h"
#include "player/wiring/PopupArguments.h"
#include "tests/player/PlayerTest.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBox = 1, kRareBox = 2, kRareCarBox = 3;

class GarageRules : public PlayerTest {
 protected:
  /// Beyond the last level, where a merge brings no level-up.
  void StopLevelling() {
    store.SetInt(Config::SAVE_PLAYER_LEVEL_KEY, 5);
    user.LoadPlayerInfo();
  }

  // The base is won first and so has the lower slot. The page needs two free slots, because Win
  // returns no car when the car has to wait.
  std::shared_ptr<Car> MergeTwo(int carID, bool isAuto = false) {
    const auto base = Win(carID);
    return garage->Merge(base, Win(carID), isAuto);
  }

  static void WinBox(int id) { TQUtil::ReceiveReward(RewardType::CarBox, id, 1); }
};

TEST_F(GarageRules, OnlyAFirstRunGetsTheStarterCar) {
  EXPECT_EQ(store.GetString(Config::SAVE_CAR_KEY), R"([{"ID":1,"SlotIndex":0,"UniqueKey":1,"StatGrade":-1}])");
  garage->Sell(cars.Cars().front());
  // A saved game without cars is not a first run, so the reload must not hand out another starter
  // car.
  Reload();
  EXPECT_THAT(cars.Cars(), IsEmpty());
}

TEST_F(GarageRules, AMergeTakesTheBaseSlotAndIsCelebratedOnlyForANewKindMergedByHand) {
  StopLevelling();
  const auto result = MergeTwo(1);
  EXPECT_EQ(result->Data->id, 2);
  EXPECT_EQ(result->SlotIndex, 1);
  EXPECT_EQ(user.Exp(), 2);
  // The inner merge by hand makes a second car 2, which is no longer a new kind. The outer one
  // makes the new kind 3, but automatically. Neither asks for a popup, which leaves the one from
  // the first merge.
  garage->Merge(MergeTwo(1), result, true);
  EXPECT_THAT(Requested(), ElementsAre(PopupType::MergeAnimationPopup));
}

TEST_F(GarageRules, ACarCannotBeMergedWithItselfOrOnceItIsGone) {
  const auto car = Win(2), sold = Win(2);
  garage->Sell(sold);
  EXPECT_FALSE(garage->Merge(car, car));
  EXPECT_FALSE(garage->Merge(car, sold));
  // The starter car and `car`: both refusals leave the base in place.
  EXPECT_EQ(cars.Cars().size(), 2u);
}

TEST_F(GarageRules, ALevelUpRewardCannotTakeTheSlotOfTheMergeThatEarnedIt) {
  // Brings the player close enough to the next level that the merge below reaches it, with a car 3
  // as the reward.
  user.AddExp(5);
  const auto result = MergeTwo(9);
  ASSERT_EQ(user.Level(), 2);
  EXPECT_EQ(result->SlotIndex, 1);
  // The base stood in slot 1 and the material in slot 2. The result keeps slot 1, so the reward
  // gets the slot the material left.
  EXPECT_EQ(cars.GetHighUniqueKeyOneCar(3)->SlotIndex, 2);
}

TEST_F(GarageRules, DoubleEvolutionSkipsAKindUpToTheSixth) {
  StopLevelling();
  // With a value of 1 the skip is certain: two cars 6 give an 8. Two cars 7 also give an 8, the
  // ordinary next kind, so no skip is reported.
  BuffManager::Instance().GetBuff(SkillType::DoubleEvolutionFusion)->Value = 1;
  EXPECT_EQ(MergeTwo(6)->Data->id, 8);
  EXPECT_TRUE(garage->wasTierUp);
  EXPECT_EQ(MergeTwo(7)->Data->id, 8);
  EXPECT_FALSE(garage->wasTierUp);
}

TEST_F(GarageRules, ARareResultMovesToItsTeamsPageAndIsPresentedAsTheTeamsFirst) {
  StopLevelling();
  EnablePopups();
  const auto result = MergeTwo(10);
  EXPECT_EQ(result->Data->id, 11);
  // Slot 0 of the team's own page, not slot 1 where the base stood on the normal page.
  EXPECT_EQ(result->SlotIndex, 0);
  EXPECT_EQ(garage->page, 1);
  EXPECT_EQ(result->Character, CharacterManager::Instance().GetCharacter(1));

  // The car's presentation is requested only once the merge popup has closed.
  PopupUI::HidePopup();
  ASSERT_THAT(Requested(), ElementsAre(PopupType::RareMergeAnimationPopup, PopupType::CarInfoPopup));
  EXPECT_TRUE(popups.back().Data<CarInfoPopupData>()->isViewUnlockUI);
}

TEST_F(GarageRules, AResultOfAnotherTeamNeedsRoomOnThatTeamsPageAlone) {
  StopLevelling();
  store.SetInt(Config::SAVE_FIRST_CAR_MERGE_KEY, 1);
  // Car 14 fills the page of team 2 and car 22 that of team 1, three cars each. The merge uses two
  // cars of team 1 to make a car of team 2.
  FillPage(14);
  FillPage(22);
  const auto ours = cars.GetCars(GarageType::Rare, 1);
  constexpr float kDrawsCar14 = 0.6f;

  draws.QueueValues({kDrawsCar14});
  EXPECT_FALSE(garage->Merge(ours[0], ours[1]));
  // The slots that the merge would free on page 1 do not help a car bound for page 2, and the
  // refusal uses up neither car.
  EXPECT_EQ(cars.GetCarCount(GarageType::Rare, 1), 3);

  garage->Sell(cars.GetCars(GarageType::Rare, 2)[2]);
  // The refused attempt has used its draw, so the same value is queued again.
  draws.QueueValues({kDrawsCar14});
  // The last of the three cars on page 2 was sold, which leaves slot 2 as the only room.
  EXPECT_EQ(garage->Merge(ours[0], ours[1])->SlotIndex, 2);
  EXPECT_EQ(garage->page, 2);
}

TEST_F(GarageRules, TheFirstTopNormalCarLeadsToThePackageOffer) {
  StopLevelling();
  EnablePopups();
  MergeTwo(9);
  PopupUI::HidePopup();
  EXPECT_THAT(Requested(), ElementsAre(PopupType::MergeAnimationPopup, PopupType::PackagePopup));
}

TEST_F(GarageRules, AutomaticMergingPicksTheLowestWaitingPairBelowTheTopKind) {
  TQUtil::ReceiveReward(RewardType::GarageSlot, 0, 5);
  for (const int id : {10, 10, 11, 11}) Win(id);
  // This car would pair with the starter, but it is racing. The pairs of 10, the top normal kind,
  // and of 11, a rare car, do not count either, hence -1.
  Win(1)->Status = CarStatus::Play;
  EXPECT_EQ(cars.GetValidFusionCarID(), -1);
  for (const int id : {4, 4, 2, 2}) Win(id);
  // The pair of 4 was there first, yet the lower kind wins.
  EXPECT_EQ(cars.GetValidFusionCarID(), 2);
}

TEST_F(GarageRules, TheCommentatorMayRemarkOnlyOnTheLastFreeSlot) {
  draws.QueueValues({0.04f});
  // These fill slots 1 to 3 of five. One slot is still free, so no draw is taken and the queued
  // value waits for the next car, which fills the page.
  for (const int id : {2, 2, 2}) Win(id);
  EXPECT_THAT(garage->remarks, IsEmpty());
  Win(2);
  EXPECT_THAT(garage->remarks, ElementsAre(CasterTiriggerType::CarageFull));
}

TEST_F(GarageRules, ABoxDropsOnceAMinute) {
  clock.AdvanceSeconds(59);
  boxes.CheckDropCarbox();
  EXPECT_THAT(boxes.CarBoxs(), IsEmpty());

  clock.AdvanceSeconds(1);
  draws.QueueValues({0.04f});
  // At exactly 60 seconds a box drops. The second check at the same moment finds the timer
  // restarted and adds none, so the saved list holds one box.
  boxes.CheckDropCarbox();
  boxes.CheckDropCarbox();
  EXPECT_EQ(store.GetString(Config::SAVE_CAR_BOX_KEY), R"([{"ID":2,"GarageType":0,"SlotIndex":1}])");
  EXPECT_EQ(store.GetString(Config::SAVE_DROP_CAR_BOX_TIME_KEY), "2026-01-05 09:01:00");
}

TEST_F(GarageRules, AStoredCarWithoutRoomHoldsUpTheQueueAndTheDrop) {
  // Fills the normal page and the page of team 1, so car 12 and the rare box both have to wait.
  FillPage(1);
  FillPage(11);
  EXPECT_FALSE(Win(12));
  for (const int id : {kRareBox, 99}) WinBox(id);
  // Car 12 and the rare box; the unknown box 99 leaves no entry behind.
  ASSERT_EQ(storage.GetStorageCount(), 2);

  // Frees two normal slots, which car 12 at the head of the queue cannot use. The rare box behind
  // it and the timed drop must wait too.
  garage->Sell(cars.Cars()[0]);
  garage->Sell(cars.Cars()[0]);
  clock.AdvanceSeconds(60);
  boxes.CheckDropCarbox();
  EXPECT_THAT(boxes.CarBoxs(), IsEmpty());

  // The last car is a rare one, so its sale lets car 12 in. The rare box and the dropped box then
  // take the two normal slots.
  garage->Sell(cars.Cars().back());
  boxes.CheckDropCarbox();
  EXPECT_EQ(storage.GetStorageCount(), 0);
  EXPECT_EQ(boxes.CarBoxs().size(), 2u);
  EXPECT_EQ(garage->board, FakeGarage::FromLists());
}

TEST_F(GarageRules, AStoredCarTakesARacerWhoJoinedMeanwhileAndTheLoadedTeamBuff) {
  FillPage(11);
  Win(12);
  Win(12);
  // The two waiting cars now come from the loaded game, and must still be bound to a racer and a
  // buff when they leave storage.
  Reload();
  garage->Sell(cars.Cars().back());
  garage->Sell(cars.Cars().back());
  boxes.CheckDropCarbox();

  // The higher unique key belongs to the later of the two cars 12.
  const auto second = cars.GetHighUniqueKeyOneCar(12);
  ASSERT_TRUE(second->Character);
  EXPECT_EQ(second->TeamBuff(), TeamBuffManager::Instance().GetTeamBuff(1));
}

TEST_F(GarageRules, ABoxOpensOnceIntoItsSlotButARareCarGoesToItsOwnPageOrWaits) {
  for (const int id : {kBox, kRareCarBox, kRareCarBox}) WinBox(id);
  // A copy of the list, so the boxes can still be reached after opening removes them from the
  // manager.
  const auto placed = boxes.CarBoxs();
  EXPECT_EQ(garage->Open(placed[0])->SlotIndex, 1);
  EXPECT_FALSE(garage->Open(placed[0]));

  draws.QueueValues({0.1f});
  // The draw gives a car 11, which goes to its team's page. Nothing is returned because nothing
  // takes the box's slot.
  EXPECT_FALSE(garage->Open(placed[1]));
  EXPECT_EQ(cars.GetHighUniqueKeyOneCar(11)->SlotIndex, 0);

  // With the team's page full, the same draw sends the car to storage instead.
  FillPage(11);
  draws.QueueValues({0.1f});
  EXPECT_FALSE(garage->Open(placed[2]));
  EXPECT_EQ(storage.DequeueStorageData()->car->Data->id, 11);
  EXPECT_EQ(garage->board, FakeGarage::FromLists());
}

TEST_F(GarageRules, AwayFromTheGarageCarsAreGrantedAndRareBoxesWait) {
  // Removes the main screen, so grants have to work with nobody there to show them.
  garage.reset();
  user.Scene = Scene::TimeAttackGame;
  EXPECT_TRUE(Win(3));
  WinBox(kRareBox);
  boxes.CheckDropCarbox();
  EXPECT_THAT(boxes.CarBoxs(), IsEmpty());
  EXPECT_EQ(storage.GetStorageCount(), 1);
}

TEST_F(GarageRules, AStoredEntryThatHoldsNothingDoesNotBlockTheQueue) {
  // An unknown storage type, a box with an unknown ID, and a valid car behind them. One check must
  // drop the first two and still deliver the third.
  store.SetString(Config::SAVE_STORAGE_KEY,
                  R"([{"StorageType":7},{"StorageType":0,"Content":{"ID":99,"GarageType":0,"SlotIndex":-1}},)"
                  R"({"StorageType":1,"Content":{"ID":4,"SlotIndex":-1,"UniqueKey":8,"StatGrade":-1}}])");
  Reload();
  boxes.CheckDropCarbox();
  EXPECT_TRUE(cars.GetCarWithKey(8));
  EXPECT_EQ(storage.GetStorageCount(), 0);
}

TEST_F(GarageRules, RacingKeysFillTheFirstGapAndAreSavedAsFifteen) {
  // The second 9 is ignored, giving 7, 9, 5. Removing 7 leaves a gap in front, and 4 fills it
  // instead of going to the end.
  for (const int key : {7, 9, 5, 9}) storage.AddPlayCar(key);
  storage.RemovePlayCar(7);
  storage.AddPlayCar(4);
  EXPECT_THAT(storage.PlayCarKeys(), ElementsAre(4, 9, 5));
  storage.RemovePlayCar({4, 5});
  // Saved with its gaps: 9 keeps its second place, and -1 marks the free ones.
  EXPECT_EQ(store.GetString(Config::SAVE_PLAY_CARS_KEY), "[-1,9,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]");
}

}  // namespace
}  // namespace torqlet
