/*
 * Drives the one shared wallet and checks its balances against the preferences, where they are
 * kept as text. A test either writes the store and calls LoadLocalDatas to read it in, or changes
 * the wallet and looks at what was saved. Ticket refills depend on the virtual clock and on a
 * saved time, so these tests move the clock by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "data/records/Wealth.h"

#include "tests/data/FixtureTablesTest.h"

namespace torqlet {
namespace {

class WealthTest : public FixtureTablesTest {
 protected:
  // The base fixture is constructed before this member, so its setup is done by the time Instance
  // runs.
  Wealth& wallet = Wealth::Instance();
};

TEST_F(WealthTest, AWipedStoreGivesTheFirstRunBalances) {
  wallet.AddDiamond(7);
  wallet.AddTeamBadge(1, 3);
  store.DeleteAll();
  wallet.LoadLocalDatas();

  EXPECT_EQ(wallet.Gold(), 5000);
  EXPECT_EQ(wallet.Diamond(), 0);
  EXPECT_EQ(wallet.GetTeamBadge(1), 0);
  EXPECT_EQ(wallet.TimeAttackTicket(), 1);
  EXPECT_EQ(wallet.PvpTicket(), 2);
  // Loading hands out the first-run gold without writing it.
  EXPECT_FALSE(store.HasKey(Config::SAVE_GOLD_KEY));
}

TEST_F(WealthTest, NoCurrencySpendsMoreThanItHasOrANegativeAmount) {
  // Every currency starts at 6, so that 7 is just too much and 6 empties it. The text must be in
  // the store before LoadLocalDatas reads it.
  for (const auto key : {Config::SAVE_GOLD_KEY, Config::SAVE_CASH_KEY, Config::SAVE_GEM_KEY,
                         Config::SAVE_TIME_ATTACK_TICKET_KEY, Config::SAVE_PVP_TICKET_KEY}) {
    store.SetString(key, "6");
  }
  store.SetString(Config::SAVE_TEAM_BADGE_KEY, R"([{"ID":2,"Value":"6"}])");
  wallet.LoadLocalDatas();

  // Going through the enum brings a newly added currency into the test by itself. The 2 is the
  // team whose badges were stored above.
  for (const Enumerator& currency : Enumerators<WealthType>()) {
    SCOPED_TRACE(currency.name);
    const auto type = static_cast<WealthType>(currency.value);
    // The whole store is compared, so a refused payment may not touch a ticket time or another
    // balance either.
    const Preferences::Values before = store.All();
    EXPECT_FALSE(wallet.Use(type, 2, 7));
    EXPECT_FALSE(wallet.Use(type, 2, -1));
    EXPECT_EQ(store.All(), before);
    EXPECT_TRUE(wallet.Use(type, 2, 6));
    EXPECT_NE(store.All(), before);
  }
  EXPECT_EQ(wallet.Gold() + wallet.Diamond() + wallet.Gem() + wallet.GetTeamBadge(2) + wallet.TimeAttackTicket() +
                wallet.PvpTicket(),
            0);
}

TEST_F(WealthTest, GoldIsA64BitAmountThatListenersSeeAndThatNeverWraps) {
  std::int64_t heard = 0;
  wallet.ChangeGold.Connect([&] { heard = wallet.Gold(); });
  // The amount is above the 32-bit range and comes on top of the first-run 5000. The listener
  // reads the wallet, so the new balance must be set before the signal goes out.
  wallet.AddGold(6'000'000'000);
  EXPECT_EQ(heard, 6'000'005'000);
  EXPECT_EQ(store.GetString(Config::SAVE_GOLD_KEY), "6000005000");

  // The sum would exceed 64 bits, so the balance stops at the largest value.
  wallet.AddGold(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(wallet.Gold(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(WealthTest, BadgesKeepTheirReadableEntriesAndGainMissingTeams) {
  // Holds one good entry, one without an id, a repeat of team 2 and a negative value. The first
  // entry for a team stays, -3 becomes 0, and team 5 is added at 0. The text as found is kept
  // under a second key.
  const std::string damaged = R"([{"ID":2,"Value":"4"},{"Value":"9"},{"ID":2,"Value":"8"},{"ID":1,"Value":"-3"}])";
  store.SetString(Config::SAVE_TEAM_BADGE_KEY, damaged);
  wallet.LoadLocalDatas();
  // An unknown team is refused even for an amount of 0; AddTeamBadge is what creates its entry.
  EXPECT_FALSE(wallet.UseTeamBadge(9, 0));
  wallet.AddTeamBadge(9, 1);

  EXPECT_EQ(store.GetString(Config::SAVE_TEAM_BADGE_KEY),
            R"([{"ID":2,"Value":"4"},{"ID":1,"Value":"0"},{"ID":5,"Value":"0"},{"ID":9,"Value":"1"}])");
  EXPECT_EQ(store.GetString("SAVE_TEAM_BADGE_KEY_DAMAGED"), damaged);
}

TEST_F(WealthTest, PvpTicketsRefillOneACallFromTheFirstUseBelowTheCap) {
  // The first-run 2 and these 4 make 6; the uses of 1 and 3 leave 2. The later use must not move
  // the saved time, or the half hour already waited would be lost.
  wallet.AddPvpTicket(4);
  const DateTime firstUse = DateTime::Now();
  wallet.UsePvpTicket(1);
  clock.Advance(TimeSpan::FromMinutes(30));
  wallet.UsePvpTicket(3);
  EXPECT_EQ(wallet.LastUsePvpTicketTime(), firstUse);

  clock.Advance(TimeSpan::FromHours(2));
  DateTime heard;
  wallet.ChangePvpTicket.Connect([&] { heard = wallet.LastUsePvpTicketTime(); });
  // Two and a half hours have passed, at one ticket an hour. Each call adds at most one ticket and
  // moves the saved time on by an hour, from 9:00 to 11:00. The third finds half an hour left over
  // and adds nothing.
  for (const int expected : {3, 4, 4}) {
    wallet.RefreshPvpTicket();
    EXPECT_EQ(wallet.PvpTicket(), expected);
  }
  EXPECT_EQ(heard, firstUse.AddHours(2));
  EXPECT_EQ(store.GetString(Config::SAVE_USE_PVP_TICKET_TIME_KEY), "2026-01-05 11:00:00");
}

TEST_F(WealthTest, ADueTimeAttackTicketIsRefilledAndSpentInOneGo) {
  EXPECT_TRUE(wallet.UseTimeAttackTicket(1));
  clock.Advance(TimeSpan::FromMinutes(239));
  EXPECT_FALSE(wallet.UseTimeAttackTicket(1));
  // After 239 minutes the ticket is not yet due; after 269 it is, and the call refills and spends
  // it without a refresh in between. The wait then starts from now and does not carry over the
  // extra minutes.
  clock.Advance(TimeSpan::FromMinutes(30));
  EXPECT_TRUE(wallet.UseTimeAttackTicket(1));
  EXPECT_EQ(wallet.LastUseTimeAttackTicketTime(), DateTime::Now());
}

// Uses a bare Runtime instead of the fixture, so no tables are set up. The store is filled before
// the first call of Instance. If a missing refill interval counted as zero, the minute since the
// saved time would already earn a ticket.
TEST(WealthBeforeTheTables, RefillsNoTicket) {
  Runtime runtime;
  VirtualClock::Install(DateTime(2026, 1, 5, 9));
  Preferences::Instance().SetString(Config::SAVE_PVP_TICKET_KEY, "0");
  Preferences::Instance().SetString(Config::SAVE_USE_PVP_TICKET_TIME_KEY, "2026-01-05 08:59:00");
  EXPECT_EQ(Wealth::Instance().PvpTicket(), 0);
}

TEST_F(WealthTest, ALeagueResetIsCountedOnlyWhenPaid) {
  wallet.AddDiamond(30);
  // The first reset takes 25 of the 30 diamonds, and the 5 left don't pay for a second. Reloading
  // shows that the count was saved and that the refused try did not raise it.
  EXPECT_TRUE(wallet.ResetTimeAttackTicket());
  EXPECT_FALSE(wallet.ResetTimeAttackTicket());
  wallet.LoadLocalDatas();
  EXPECT_EQ(wallet.TicketResetCount(), 1);
  EXPECT_EQ(wallet.Diamond(), 5);
}

}  // namespace
}  // namespace torqlet
