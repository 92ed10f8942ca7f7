#include "player/util/Backup.h"

#include "player/progress/RecordManager.h"
#include "tests/player/PlayerTest.h"

namespace torqlet {
namespace {

class Backup : public PlayerTest {
 protected:
  /// Nothing when the callback is not called.
  static std::optional<bool> Outcome(void (*request)(std::function<void(bool)>)) {
    std::optional<bool> outcome;
    request([&](bool ok) { outcome = ok; });
    AwaitServer();
    return outcome;
  }

  void ServerHolds(const std::string& backup) {
    ServerReplies(JSONObject{{"success", true}, {"result", JSONObject{{"data", backup}}}}.ToString());
  }
};

TEST_F(Backup, HoldsItsMembersInTheirFixedOrderUnderTheirOwnNames) {
  store.SetInt(Config::FIREBASE_CLICK_BUTTON_GARAGE_HIDE, 1);
  const std::string text = TQUtil::GetDataBackUp();
  EXPECT_THAT(text, testing::StartsWith(R"({"SAVE_UNIQUE_KEY":1,"SAVE_GARAGE_NORMAL_SLOT_KEY":5,)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("SAVE_EFFECT_ENABLED_KEY":1,"SAVE_CAR_PURCHASE_PRICE_KEY":100,)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("FIREBASE_CLICK_BUTTON_TRACK":1,"FIREBASE_CLICK_BUTTON_OPTION":0,)"));
  EXPECT_EQ(JSONObject(text).Data().size(), 64u);

  store.DeleteAll();
  TQUtil::LoadBackupData(text);
  EXPECT_EQ(TQUtil::GetDataBackUp(), text);
}

TEST_F(Backup, CountsAsStoredOnlyWhenTheServerSaysSo) {
  ServerReplies(R"({"success":false})");
  EXPECT_EQ(Outcome(TQUtil::UploadBackup), false);
  ServerReplies(R"({"success":true})");
  EXPECT_EQ(Outcome(TQUtil::UploadBackup), true);
  EXPECT_EQ(requests.back().second.GetString("data"), TQUtil::GetDataBackUp());
}

TEST_F(Backup, WhatWasAbsentComesBackAsOnAFirstRunAndTheCoolDownSurvives) {
  ServerHolds(TQUtil::GetDataBackUp());
  wallet.AddGold(77);
  wallet.AddDiamond(77);
  wallet.UseTimeAttackTicket(1);
  user.SaveQuitTime();
  user.SetPlayerCharacterID(4);

  EXPECT_EQ(Outcome(TQUtil::DownloadBackup), true);
  user.LoadDatas();
  EXPECT_EQ(wallet.Gold(), 5000);
  EXPECT_EQ(wallet.Diamond(), 0);
  EXPECT_EQ(wallet.TimeAttackTicket(), 1);
  EXPECT_EQ(user.QuitTime(), DateTime::MinValue());
  EXPECT_EQ(user.PlayerCharacterID(), -1);

  clock.AdvanceSeconds(3600);
  EXPECT_EQ(Outcome(TQUtil::DownloadBackup), std::nullopt);
  clock.AdvanceSeconds(1);
  EXPECT_EQ(Outcome(TQUtil::DownloadBackup), true);
}

TEST_F(Backup, TheOldGameCannotSaveOverTheRestoredOneButTheTitleCan) {
  ASSERT_TRUE(TQUtil::RestoreBackup(TQUtil::GetDataBackUp()));
  const Preferences::Values restored = store.All();
  wallet.AddGold(5);
  Win(11);
  RecordManager::Instance().PurchaseCar();
  user.SaveQuitTime();
  user.SetPlayTime();
  EXPECT_EQ(store.All(), restored);

  user.SetPlayerCharacterID(4);
  user.LoadDatas();
  wallet.AddGold(5);
  EXPECT_EQ(user.PlayerCharacterID(), 4);
  EXPECT_EQ(store.GetString(Config::SAVE_GOLD_KEY), "5005");
}

TEST_F(Backup, OnlyOptionalMembersMayBeMissingAndOnesOfTheWrongKindArePassedOver) {
  JSONObject older(TQUtil::GetDataBackUp()), incomplete(TQUtil::GetDataBackUp());
  incomplete.Remove(Config::SAVE_CAR_KEY);
  const Preferences::Values before = store.All();
  for (const std::string& text : {std::string("{}"), std::string("[1"), incomplete.ToString()}) {
    EXPECT_FALSE(TQUtil::RestoreBackup(text));
    EXPECT_EQ(store.All(), before);
  }

  older.Remove(Config::SAVE_ANALYTICS_KEY);
  older.Set(Config::SAVE_PLAYER_LEVEL_KEY, "9").Set(Config::SAVE_GOLD_KEY, 9).Set(Config::SAVE_PLAYER_EXP_KEY, 3);
  ASSERT_TRUE(TQUtil::RestoreBackup(older.ToString()));
  user.LoadDatas();
  EXPECT_EQ(std::tuple(user.Level(), user.Exp(), wallet.Gold()), std::tuple(0, 3, 5000));
}

}  // namespace
}  // namespace torqlet
