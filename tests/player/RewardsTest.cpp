/*
 * Checks what opening a reward pool or granting a single reward puts into the wallet, the car
 * lists and the store. Where a result hangs on chance the draws are queued beforehand, and
 * OnlyPool swaps in a table of one row where the cells themselves matter. A refused grant has to
 * leave the whole state as it was.
 */
#include "data/tables/ItemTable.h"
#include "data/tables/RewardPoolTable.h"
#include "player/TQUtil.h"
#include "player/garage/TrackManager.h"
#include "tests/player/PlayerTest.h"

namespace torqlet {

// Must stay outside the unnamed namespace below: GoogleTest finds it by argument-dependent lookup,
// which does not look in there.
void PrintTo(const RewardResult& reward, std::ostream* out) {
  *out << reward.Value << " x " << EnumName(reward.RewardType) << ' ' << reward.ID;
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rewards : public PlayerTest {
 protected:
  static std::vector<RewardResult> Open(int poolID, int count = 1, int extra = 0) {
    return TQUtil::ReceiveRewardPool(RewardPoolTable::GetData(poolID), count, extra);
  }

  /// Makes this the only pool, under the id that the fixture's item opens.
  static int OnlyPool(const std::string& cells) {
    RewardPoolTable().LoadText("ID\tRewardProvideType\tRewardTypes\tRewardIDs\tRewardValues\tRewardRates\n5\t" + cells);
    return 5;
  }

  static RewardResult Badges(int team, int count) { return {RewardType::TeamBadge, team, count}; }
};

TEST_F(Rewards, AnItemOpensItsPoolAsOftenAsItsValueAndEqualDrawsAreSummed) {
  draws.QueueValues({0.5f, 0.9f});
  EXPECT_THAT(Open(7), ElementsAre(RewardResult(RewardType::Car, 71, 2)));
  EXPECT_EQ(cars.GetHighUniqueKeyOneCar(71)->StatGrade, 4);
  EXPECT_EQ(garage->board, FakeGarage::FromLists());
}

TEST_F(Rewards, ADrawWalksTheRatesAndMayFallPastTheEnd) {
  // The rates add up to 0.5 and then 0.8. So 0.65 draws the gems, 0.1 the gold and 0.95 nothing,
  // and the results stand in the order drawn.
  draws.QueueValues({0.65f, 0.1f, 0.95f});
  EXPECT_THAT(Open(OnlyPool("Random\tGold/Gem\t0/0\t7/3\t0.5/0.3"), 3),
              ElementsAre(RewardResult(RewardType::Gem, 0, 3), RewardResult(RewardType::Gold, 0, 7)));
  EXPECT_EQ(wallet.Gem(), 3);
  EXPECT_EQ(wallet.Gold(), 5007);
}

TEST_F(Rewards, ASharedOutPoolPaysItsWholeTotal) {
  draws.QueueValues({0.25f});
  // Nine openings of 10 and the 10 extra make 100. A draw of 0.25 lies a quarter of the way from
  // 40 to 60, which gives 45.
  EXPECT_THAT(Open(6, 9, 10), ElementsAre(Badges(1, 45), Badges(2, 55)));
  for (int total = 11; total < 60; ++total) {
    const auto shares = Open(6, 1, total - 10);
    EXPECT_EQ(shares[0].Value + shares[1].Value, total);
    EXPECT_GE(std::min(shares[0].Value, shares[1].Value), total * 2 / 5 - 1);
  }
}

TEST_F(Rewards, WhatHasNoRowOrNoAmountIsNotGranted) {
  const std::string before = State();
  EXPECT_THAT(Open(99), IsEmpty());
  // Item 1 does have a row, but it opens pool 5, the very pool being opened, so it must yield
  // nothing rather than go round for ever.
  EXPECT_THAT(Open(OnlyPool("Normal\tCar/CarBox/TeamBadge/Item/Item\t99/99/99/99/1\t1/1/1/1/1\t")), IsEmpty());
  TQUtil::ReceiveReward(RewardType::Gold, 0, -9000);
  TQUtil::ReceiveReward(static_cast<RewardType>(Config::PVP_REWARD_MESSAGE_ITEMTYPE), 1, 1);
  EXPECT_EQ(State(), before);
}

TEST_F(Rewards, SlotsGoToTheTrackTheNormalGarageAndTheSmallestRareGarages) {
  Open(4);
  TQUtil::ReceiveReward(RewardType::GarageSlot, static_cast<int>(GarageType::Rare), 2);
  EXPECT_EQ(TrackManager::Instance().GetTrack(1)->FreeTrackSlotCount, 4);
  EXPECT_EQ(user.GarageNormalSlotCount(), 6);
  // Eleven slots over three garages cannot be spread more evenly than 4, 4 and 3.
  EXPECT_EQ(store.GetString(Config::SAVE_GARAGE_RARE_SLOT_KEY), R"({"1":4,"2":4,"5":3})");
}

TEST_F(Rewards, IconsAndNamesComeFromTheirRowsAndAreEmptyWithoutOne) {
  EXPECT_EQ(TQUtil::GetSmallRewardIcon(RewardType::TeamBadge, 2), "team_badge_2");
  EXPECT_EQ(TQUtil::GetSmallRewardIcon(RewardType::Diamond, 0), "icon_bill");
  EXPECT_EQ(TQUtil::GetRewardIcon(RewardType::CarBox, 99), "");
  EXPECT_EQ(TQUtil::GetRewardNameEng(RewardType::Item, 1), "Crate");
  EXPECT_EQ(TQUtil::GetRewardName(RewardType::Car, 99), "");
  EXPECT_EQ(TQUtil::GetCarStatGradeString(6), "SSS");
  EXPECT_EQ(TQUtil::GetCarStatGradeString(7) + TQUtil::GetCarStatGradeString(-1), "");
}

}  // namespace
}  // namespace torqlet
