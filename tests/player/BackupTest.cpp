/*
 * Checks a backup's round trip: the saved game is gathered into one JSON text, uploaded,
 * downloaded and written back into the store. Snapshots of the whole store show that a refused
 * restore changes no key. An accepted restore changes the store but not the game in memory, so the
 * tests call `user.LoadDatas()` before they look at the wallet or the user.
 */
#include <gmock/gmock.h>

#include "player/util/Backup.h"

#include "player/garage/CharacterManager.h"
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

  // Puts the backup as a string in `result.data`, the shape in which a download finds it. The
  // reply stays in force for later requests until another one is set.
  void ServerHolds(const std::string& backup) {
    ServerReplies(JSONObject{{"success", true}, {"result", JSONObject{{"data", backup}}}}.ToString());
  }
};

TEST_F(Backup, HoldsItsMembersInTheirFixedOrderUnderTheirOwnNames) {
  // The 1 set through this constant appears below under the member name
  // FIREBASE_CLICK_BUTTON_TRACK, so constant and stored name need not match.
  store.SetInt(Config::FIREBASE_CLICK_BUTTON_GARAGE_HIDE, 1);
  const std::string text = TQUtil::GetDataBackUp();
  EXPECT_THAT(text, testing::StartsWith(R"({"SAVE_UNIQUE_KEY":1,"SAVE_GARAGE_NORMAL_SLOT_KEY":5,)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("SAVE_EFFECT_ENABLED_KEY":1,"SAVE_CAR_PURCHASE_PRICE_KEY":100,)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("FIREBASE_CLICK_BUTTON_TRACK":1,"FIREBASE_CLICK_BUTTON_OPTION":0,)"));
  // Changes whenever a member is added to or removed from the backup.
  EXPECT_EQ(JSONObject(text).Data().size(), 64u);

  // With the store emptied, whatever the second text holds must have come from the backup.
  store.DeleteAll();
  TQUtil::LoadBackupData(text);
  EXPECT_EQ(TQUtil::GetDataBackUp(), text);
}

TEST_F(Backup, CountsAsStoredOnlyWhenTheServerSaysSo) {
  // A reply that arrives but says false is a failed upload; an answer alone is not enough.
  ServerReplies(R"({"success":false})");
  EXPECT_EQ(Outcome(TQUtil::UploadBackup), false);
  ServerReplies(R"({"success":true})");
  EXPECT_EQ(Outcome(TQUtil::UploadBackup), true);
  EXPECT_EQ(requests.back().second.GetString("data"), TQUtil::GetDataBackUp());
}

TEST_F(Backup, WhatWasAbsentComesBackAsOnAFirstRunAndTheCoolDownAndThePortraitSurvive) {
  // The text is made here, before the purchases and times below, so it describes a new player.
  ServerHolds(TQUtil::GetDataBackUp());
  wallet.AddGold(77);
  wallet.AddDiamond(77);
  wallet.UseTimeAttackTicket(1);
  user.SaveQuitTime();
  user.SetPlayerCharacterID(4);

  EXPECT_EQ(Outcome(TQUtil::DownloadBackup), true);
  user.LoadDatas();
  // The 77 gold and 77 diamonds are gone and the used ticket is back: a value the backup has no
  // record of returns to its first-run amount instead of keeping the newer one.
  EXPECT_EQ(wallet.Gold(), 5000);
  EXPECT_EQ(wallet.Diamond(), 0);
  EXPECT_EQ(wallet.TimeAttackTicket(), 1);
  EXPECT_EQ(user.QuitTime(), DateTime::Now()) << "the time since the backup was played";
  EXPECT_EQ(user.PlayerCharacterID(), 4);

  // The cool-down includes its last second. At 3600 seconds the request is dropped without calling
  // back, hence the empty outcome; at 3601 it goes through.
  clock.AdvanceSeconds(3600);
  EXPECT_EQ(Outcome(TQUtil::DownloadBackup), std::nullopt);
  clock.AdvanceSeconds(1);
  EXPECT_EQ(Outcome(TQUtil::DownloadBackup), true);
}

TEST_F(Backup, TheOldGameCannotSaveOverTheRestoredOneButTheTitleCan) {
  ASSERT_TRUE(TQUtil::RestoreBackup(TQUtil::GetDataBackUp()));
  // From here until LoadDatas, writes by the game still in memory must not reach the store, or its
  // old gold, cars and times would replace the restored ones.
  const Preferences::Values restored = store.All();
  wallet.AddGold(5);
  Win(11);
  RecordManager::Instance().PurchaseCar();
  user.SaveQuitTime();
  user.SetPlayTime();
  EXPECT_EQ(store.All(), restored);

  // The portrait is the exception: it is set before the load and still there after it.
  user.SetPlayerCharacterID(4);
  user.LoadDatas();
  wallet.AddGold(5);
  EXPECT_EQ(user.PlayerCharacterID(), 4);
  // 5000 + 5. The 5 gold added before the load was lost with the old game; only the 5 added after
  // it is saved.
  EXPECT_EQ(store.GetString(Config::SAVE_GOLD_KEY), "5005");
}

TEST_F(Backup, OnlyOptionalMembersMayBeMissingAndNoneMayBeOfTheWrongKind) {
  // Two copies of one backup: `incomplete` loses a required member and must be refused, `older`
  // loses only optional ones and must be accepted.
  JSONObject older(TQUtil::GetDataBackUp()), incomplete(TQUtil::GetDataBackUp());
  incomplete.Remove(Config::SAVE_CAR_KEY);
  const Preferences::Values before = store.All();
  // An object without members, a text that is not valid JSON, and a backup that lacks just its
  // cars.
  for (const std::string& text : {std::string("{}"), std::string("[1"), incomplete.ToString()}) {
    EXPECT_FALSE(TQUtil::RestoreBackup(text));
    EXPECT_EQ(store.All(), before);
  }

  // A level given as text, gold given as a number although it is stored as text, a rate that is no
  // number, and 1e39, which is beyond the largest float of about 3.4e38.
  for (const auto& [name, value] : {std::pair<std::string_view, JsonValue>{Config::SAVE_PLAYER_LEVEL_KEY, "9"},
                                    {Config::SAVE_GOLD_KEY, 9},
                                    {Config::SAVE_GAIN_GOLD_PER_SEC, "fast"},
                                    {Config::SAVE_GAIN_GOLD_PER_SEC, 1e39}}) {
    SCOPED_TRACE(name);
    JSONObject wrong(TQUtil::GetDataBackUp());
    wrong.Set(name, value);
    EXPECT_FALSE(TQUtil::RestoreBackup(wrong.ToString()));
    EXPECT_EQ(store.All(), before);
  }

  // As made before the optional members were added; what was never saved is sent as an empty text.
  for (const std::string_view name : {Config::SAVE_ANALYTICS_KEY, Config::SAVE_GEM_KEY, Config::SAVE_PVP_TICKET_KEY})
    older.Remove(name);
  older.Set(Config::SAVE_PLAYER_EXP_KEY, 3).Set(Config::SAVE_QUEST_KEY, "");
  ASSERT_TRUE(TQUtil::RestoreBackup(older.ToString()));
  user.LoadDatas();
  // The removed members do no harm, and the 3 experience points set above arrive, which shows that
  // the text was really applied.
  EXPECT_EQ(std::tuple(user.Level(), user.Exp(), wallet.Gold()), std::tuple(0, 3, 5000));
}

TEST_F(Backup, OneSliceThatItsLoaderWouldSetAsideLeavesTheGameAsItWas) {
  // With the starter car this makes three cars, the number expected after each refusal.
  Win(2);
  Win(3);
  const std::string good = TQUtil::GetDataBackUp();
  const Preferences::Values before = store.All();
  // Each entry spoils one member of an otherwise good backup. Many have the right JSON kind and
  // fail only on their content, such as an ID of 404 that no table row has or a list cut off in
  // the middle, so checking kinds alone would let them through.
  const std::pair<std::string_view, JsonValue> damages[] = {
      {Config::SAVE_CAR_KEY, R"([{"ID":1,"SlotIndex":0,"Uniq)"},
      {Config::SAVE_CAR_KEY, R"({"ID":1})"},
      {Config::SAVE_CAR_KEY, R"([{"ID":404,"SlotIndex":0,"UniqueKey":1}])"},
      {Config::SAVE_CHARACTER_KEY, R"([{"ID":404,"EnchantLevel":1}])"},
      {Config::SAVE_TRACK_KEY, R"([{"ID":1}])"},
      {Config::SAVE_SELECT_TRACK_KEY, 404},
      {Config::SAVE_GOLD_KEY, "five"},
      {Config::SAVE_PLAYER_LEVEL_KEY, -1},
      {Config::SAVE_QUEST_KEY, "[]"},
      {Config::SAVE_QUIT_TIME_KEY, "yesterday"},
      {Config::SAVE_PLAY_CARS_KEY, R"(["x"])"},
      {Config::SAVE_ADVERTISEMENT_STORAGE_KEY, R"({"x":"2026-01-05 09:00:00"})"},
      {Config::SAVE_ANALYTICS_KEY, "[7]"},
  };
  for (const auto& [name, value] : damages) {
    SCOPED_TRACE(testing::Message() << name << " = " << JSONObject::Serialize(value));
    JSONObject damaged(good);
    damaged.Set(name, value);
    ServerHolds(damaged.ToString());
    EXPECT_EQ(Outcome(TQUtil::DownloadBackup), false);
    // The restore's cool-down too: a refused restore costs nothing.
    EXPECT_EQ(store.All(), before);
    EXPECT_TRUE(TQUtil::ValidDownloadBackup());
    // The cars in memory must be untouched as well, not only the store.
    EXPECT_EQ(cars.Cars().size(), 3u);
  }
  // A value out of its range loses nothing: its loader brings it back into the range.
  JSONObject mended(good);
  // An enchant level of -3 is accepted and loads as 0, unlike the unknown IDs above, which would
  // cost the player the record.
  mended.Set(Config::SAVE_CHARACTER_KEY, R"([{"ID":1,"EnchantLevel":-3}])");
  ASSERT_TRUE(TQUtil::RestoreBackup(mended.ToString()));
  user.LoadDatas();
  EXPECT_EQ(CharacterManager::Instance().GetCharacter(1)->EnchantLevel, 0);
  EXPECT_EQ(cars.Cars().size(), 3u);
}

}  // namespace
}  // namespace torqlet
