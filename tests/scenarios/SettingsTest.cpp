/*
 * Drives the settings popup of a running game by taps and checks what the player would see and
 * what the game has saved. SettingsScreen supplies the short paths through the popup, and ARestore
 * strings them into a full round of backup, restore and entry from the title. The tests share the
 * game's singletons, so amounts are compared with values read earlier in the same test. Server
 * trouble is set through a ServerFaults object, whose mode and hooks steer how the requests sent
 * during its life turn out. A test has to bring the game into the garage or mid-game before it can
 * open the settings.
 */
#include <set>

#include "app/reminders/NotificationManager.h"
#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/ShopTable.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "framework/Config.h"
#include "framework/PrefsManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/online/MessageManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/util/Backup.h"
#include "player/util/Popups.h"
#include "player/util/Rewards.h"
#include "server/Administration.h"
#include "server/EmbeddedServer.h"
#include "tests/scenarios/Scenario.h"
#include "tools/drive/game/ServerFaults.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SettingsScreen : public Scenario {
 protected:
  // Needs the Game scene with no popup in the way. The wait lets the drop-down open before the
  // entry inside it is tapped.
  void OpenSettings() {
    game->Tap("GameUI.onClickDropDown");
    game->Wait(0.4);
    game->Tap("GameUI.onClickSetting");
    game->WaitForPopup(PopupType::SettingPopup);
  }

  // Both backup and restore ask a yes/no question first, so they share this path. It returns
  // shortly after the OK without judging the outcome; the caller reads the alert or waits for the
  // next scene.
  void TapAndConfirm(std::string_view button) {
    game->Tap(button);
    game->WaitForPopup(PopupType::CommonYesNoPopup);
    game->Tap("CommonYesNoPopup.OnClickOK");
    game->Wait(0.1);
  }
  void BackUp() { TapAndConfirm("SettingPopup.onClickSaveData"); }
  void Restore() { TapAndConfirm("SettingPopup.onClickLoadData"); }

  // The scene is reported before the title accepts a touch, so the touch object has to become
  // visible before the tap. Used after anything that leads back to the title, such as a restore or
  // the intro.
  void EnterFromTitle() {
    game->WaitForScene("Title");
    game->WaitUntil([&] { return game->IsVisible("TitleUI.TouchObject"); });
    game->Tap("TitleUI.onClick");
    game->WaitForScene("Game");
  }
};

TEST_F(SettingsScreen, TheSwitchesActAtOnceAndAreSaved) {
  game->SkipToGarage();
  OpenSettings();
  // The reference is taken once and read after both taps, so it shows the live state of the same
  // source. The music ends up on again, which makes it the one switch left on below.
  const AudioSource& music = *Select("SoundManager.bgmSource").Get<AudioSource>();
  game->Tap("SettingPopup.m_bgmToggle");
  EXPECT_FALSE(music.IsPlaying());
  game->Tap("SettingPopup.m_bgmToggle");
  EXPECT_TRUE(music.IsPlaying());

  // A reminder has to be pending before the switch is tapped, or the empty list afterwards would
  // prove nothing.
  NotificationManager::Instance().ScheduleLocalNotification();
  ASSERT_THAT(ReminderService::Instance().Pending(), Not(IsEmpty()));
  game->Tap("SettingPopup.m_pushToggle");
  EXPECT_THAT(ReminderService::Instance().Pending(), IsEmpty());
  game->Tap("SettingPopup.m_soundToggle");
  game->Tap("SettingPopup.m_effectToggle");

  RestartInGarage();
  OpenSettings();
  // Index 0 is the music, tapped twice and so on again; the other three were tapped once and are
  // off. Reading them after a restart shows that the states were saved and not just held in
  // memory.
  const auto isOn = [&](int index) { return game->IsVisible(Format("ToggleSwitch#{0}.m_onSprite", index)); };
  EXPECT_THAT((std::vector{isOn(0), isOn(1), isOn(2), isOn(3)}), ElementsAre(true, false, false, false));
}

TEST_F(SettingsScreen, ALanguageReachesEveryOpenPopup) {
  game->SkipToGarage();
  // The messages are asked for before their popup opens, so that there is a cell whose text can
  // change. The shop and the settings are then opened over it, and the language is switched with
  // all three open.
  MessageManager::Instance().GetMessages({});
  game->Wait(0.1);
  game->Open(PopupType::MessagePopup);
  TQUtil::ShowShopPopup(ShopTabMenu::Cash);
  game->Open(PopupType::SettingPopup);
  game->Tap(Format("SettingPopup.m_langButtons/{0}", LangType::GER));

  ASSERT_EQ(LangPack::langType(), LangType::GER);
  EXPECT_EQ(game->Text("SettingPopup.onClickSaveData"), "Sichern");
  EXPECT_THAT(game->Text("CashShopCell.m_descLabel"), HasSubstr("Diamanten"));
  EXPECT_THAT(game->Text("MessageCell.m_descLabel"), HasSubstr("Diamanten"));
}

TEST_F(SettingsScreen, AGermanPlayerReadsGermanAmountsAndLabels) {
  game->SkipToGarage();
  // Adding the difference brings the balance to exactly 107,996 whatever was held before: with 500
  // in hand, 107,496 are added. The English text is asserted first, so that the later change can
  // only come from the language.
  Wealth::Instance().AddGold(107'996 - Wealth::Instance().Gold());
  game->Wait(2);
  ASSERT_EQ(game->Text("WealthUI.m_goldValueLabel"), "107,996");
  OpenSettings();
  game->Tap(Format("SettingPopup.m_langButtons/{0}", LangType::GER));
  EXPECT_THAT(game->Text("SettingPopup.m_versionLabel"), testing::StartsWith("Version "));
  EXPECT_THAT(game->Text("SettingPopup.m_userIDLabel"), testing::StartsWith("[0ffffc]SPIELER-ID:[-] "));
  game->Back();

  EXPECT_EQ(game->Text("WealthUI.m_goldValueLabel"), "107.996") << "a comma would make it a fraction";
  EXPECT_EQ(game->Text("GameUI.m_sponsorTimerUI"), "GRATIS");
  EXPECT_THAT(game->Text("GameUI.m_trackGoldPerSecLabel"), testing::EndsWith("G PRO SEK."));
  // The drop-down can be tapped only once the settings popup has gone.
  game->WaitUntil([this] { return game->Popups().empty(); }, 2);
  game->Tap("GameUI.onClickDropDown");
  game->Wait(0.2);
  game->Tap("GameUI.onClickAttendance");
  game->WaitForPopup(PopupType::AttendancePopup);
  // Cells count from 0 and days from 1, so cell 6 is the seventh day.
  EXPECT_EQ(game->Text("AttendanceCell#0.m_dayLabel"), "Tag 1");
  EXPECT_EQ(game->Text("AttendanceCell#6.m_dayLabel"), "Tag 7");
}

TEST_F(SettingsScreen, TheCopiedLabelFindsThePlayerAndHidesTheirSecret) {
  game->SkipToGarage();
  OpenSettings();
  game->Tap("SettingPopup.onClickCopyUserID");
  const std::string label = Device::Instance().Clipboard();
  // The copy is the label without its coloured heading, so heading plus copy must give the text on
  // screen.
  EXPECT_EQ(game->Text("SettingPopup.m_userIDLabel"), "[0ffffc]USER ID:[-] " + label);
  EXPECT_THAT(label, Not(HasSubstr(Device::Instance().Identifier())));
  // The label is used as the address just as it was copied, so the administration must be able to
  // find the player from that text alone.
  EXPECT_NO_THROW(Runtime::Get<server::EmbeddedServer>().Admin().SendMail(label, {"Hello", {.value = 1}}));
}

TEST_F(SettingsScreen, ButtonsLeadWhereTheySayAndAMissingLinkHidesItsOwn) {
  // The options are set before the restart so that the popup opened afterwards is built from them.
  options.settings.storeUrl.clear();
  options.settings.supportEmail = "pit@example.org";
  RestartInGarage();
  OpenSettings();
  EXPECT_FALSE(game->IsVisible("SettingPopup.m_reviewButton"));
  EXPECT_FALSE(game->IsVisible("SettingPopup.m_couponObject"));
  game->Tap("SettingPopup.onClickContact");
  // The match is exact: one tap opens one link, and nothing before it opened another.
  EXPECT_THAT(Device::Instance().OpenedLinks(), ElementsAre("mailto:pit@example.org"));

  game->Tap("SettingPopup.onClickCredit");
  game->WaitForPopup(PopupType::CreditPopup);
  game->Back();
  game->Tap("SettingPopup.onClickRanking");
  game->WaitForPopup(PopupType::LeaderboardPopup);
}

TEST_F(SettingsScreen, ReplayingTheIntroDoesNotTurnTimePlayedIntoTimeAway) {
  game->SkipToMidGame();
  // Leaves a saved quit time that is three hours old when the intro is replayed. Taken at face
  // value on the way back in, it would look like three hours of absence and earn an offline
  // reward; the hours must count as play instead.
  TQUser::Instance().SaveQuitTime();
  game->DeviceClock().Advance(TimeSpan::FromHours(3));
  OpenSettings();
  game->Tap("SettingPopup.onClickIntro");
  game->WaitForScene("Intro");
  game->Tap("IntroUI.onClickSkip");
  EnterFromTitle();
  EXPECT_FALSE(TQUser::Instance().IsOfflineRewardDue());
  EXPECT_GE(TQUser::Instance().GetNowPlayTime(), 3 * TQUser::HOUR_SEC);
}

TEST_F(SettingsScreen, AFailedBackupOrRestoreSaysSoAndChangesNothing) {
  game->SkipToGarage();
  OpenSettings();
  // Taken before the first request, so the comparison at the end covers all three failures
  // together.
  const std::string saved = TQUtil::GetDataBackUp();
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Refusing;
  BackUp();
  EXPECT_EQ(game->Alert(), LangPack::Get("SaveDataFail"));

  faults.mode = ServerFaults::Mode::Down;
  Restore();
  EXPECT_EQ(game->Alert(), ServerFaults::DownAlert());

  // The server works again, but the only backup sent was refused, so there is nothing to load.
  // This is a failure of its own, apart from an unreachable server, and it must not use up the
  // restore button.
  faults.mode = ServerFaults::Mode::Working;
  Restore();
  EXPECT_EQ(game->Alert(), LangPack::Get("LoadDataFail"));
  EXPECT_EQ(game->SceneName(), "Game");
  EXPECT_EQ(TQUtil::GetDataBackUp(), saved);
  EXPECT_TRUE(game->CanTap(Select("SettingPopup.m_dataLoadButton")));
}

TEST_F(SettingsScreen, OnlyABackupThatReplacesAnotherWarnsOfIt) {
  // Opens the question and leaves it open, so each call has to be followed by an OK or a step back
  // before the settings can be used again.
  const auto warning = [&] {
    game->Tap("SettingPopup.onClickSaveData");
    game->WaitForPopup(PopupType::CommonYesNoPopup);
    return game->Text("CommonYesNoPopup.m_subDescLabel");
  };
  game->SkipToGarage();
  OpenSettings();
  EXPECT_EQ(warning(), LangPack::Get("DataUploadDescFirst"));
  {
    // The refusal lasts only as long as this object. The question opened above is answered inside
    // the block, so that this one backup fails and the next one gets through.
    ServerFaults faults;
    faults.mode = ServerFaults::Mode::Refusing;
    game->Tap("CommonYesNoPopup.OnClickOK");
    game->Wait(0.1);
  }
  EXPECT_EQ(warning(), LangPack::Get("DataUploadDescFirst")) << "a refused backup stored nothing";
  game->Tap("CommonYesNoPopup.OnClickOK");
  game->Wait(0.1);
  EXPECT_EQ(warning(), LangPack::Get("DataUploadDesc_2"));
  game->Back();

  // That a backup exists has to be known after a restart too, not only in the session that made
  // it.
  RestartInGarage();
  OpenSettings();
  EXPECT_EQ(warning(), LangPack::Get("DataUploadDesc_2"));
}

TEST_F(SettingsScreen, TheBackupSaysHowItEndedLongEnoughToRead) {
  game->SkipToGarage();
  OpenSettings();
  {
    ServerFaults faults;
    // Replaces the server's reply, whatever it was, with a refusal of code 11, which must be shown
    // as its own message and not as the general failure.
    faults.rewrite = [](std::string) { return std::string(R"({"success":false,"code":11})"); };
    BackUp();
    EXPECT_EQ(game->Alert(), LangPack::Get("ServerRefusedFull"));
  }
  BackUp();
  // The alert is read only after a further wait, so a message that vanished at once would fail
  // here.
  game->Wait(2);
  EXPECT_EQ(game->Alert(), LangPack::Get("SaveDataComplete"));
}

TEST_F(SettingsScreen, ARestoreWhileCarsRaceEndsWithExactlyTheBackedUpGame) {
  // A snapshot by value that can be compared with ==. It holds the money, the key, kind and slot
  // of each car in list order, and the cars on the track, so a swapped slot counts as a difference
  // just as a missing car does.
  const auto summary = [] {
    std::vector<std::tuple<int, int, int>> cars;
    for (const auto& car : CarManager::Instance().Cars())
      cars.emplace_back(car->UniqueKey, car->Data->id, car->SlotIndex);
    return std::tuple(Wealth::Instance().Gold(), Wealth::Instance().Diamond(), cars,
                      StorageManager::Instance().PlayCarKeys());
  };
  game->SkipToMidGame();
  TQUser::Instance().SaveQuitTime();
  OpenSettings();
  std::string backup;
  // The first value only gives the variable its type; the hook below overwrites it.
  auto backedUp = summary();
  ServerFaults faults;
  // Cars earn gold all the time, so a snapshot taken before or after the request could differ from
  // what was sent. The hook takes both the raw backup and the summary while the request is under
  // way, and is cleared afterwards so that the restore does not overwrite them.
  faults.meanwhile = [&] {
    backup = TQUtil::GetDataBackUp();
    backedUp = summary();
  };
  BackUp();
  faults.meanwhile = {};
  EXPECT_EQ(game->Alert(), LangPack::Get("SaveDataComplete"));

  game->Back();
  game->Wait(0.4);
  game->Tap("GameUI.onClickBuyCar");
  // Read after the purchase, so the wait ends only when a lap has paid. The game then differs from
  // the backup in cars and gold, which the assertion makes sure of before the restore.
  const std::int64_t gold = Wealth::Instance().Gold();
  game->WaitUntil([&] { return Wealth::Instance().Gold() > gold; });
  ASSERT_NE(summary(), backedUp);

  OpenSettings();
  // Neither the screen closing nor a lap paid behind the curtain may matter.
  faults.meanwhile = PopupUI::HideAllPopup;
  Restore();
  faults.meanwhile = {};
  ASSERT_EQ(game->SceneName(), "Game");
  // Gold that arrives after the restore but before the title appears belongs to the game being
  // left. If it were saved, the restored data would be off by 1.
  Wealth::Instance().AddGold(1);
  game->WaitForScene("Title");
  // But for the quit time, which is the restore's: the time since the backup was played, not away.
  JSONObject restored(TQUtil::GetDataBackUp());
  EXPECT_EQ(restored.GetString(Config::SAVE_QUIT_TIME_KEY),
            Preferences::Instance().GetString(Config::SAVE_QUIT_TIME_KEY));
  // With the backup's own quit time put back, the two texts must agree in full, which covers every
  // saved value and not just those in the summary.
  restored.Set(Config::SAVE_QUIT_TIME_KEY, JSONObject(backup).GetString(Config::SAVE_QUIT_TIME_KEY));
  EXPECT_EQ(restored.ToString(), backup);
  EnterFromTitle();
  EXPECT_EQ(summary(), backedUp);

  game->Step();
  PopupUI::HideAllPopup();
  OpenSettings();
  EXPECT_FALSE(game->CanTap(Select("SettingPopup.m_dataLoadButton")));
  EXPECT_THAT(game->Text("SettingPopup.m_dataLoadTimer"), testing::StartsWith("59:"));
  // A successful restore locks the button for this interval. Moving the clock by the whole of it
  // must free the button without reopening the popup.
  game->DeviceClock().AdvanceSeconds(Config::CONST_DATA_LOAD_INTERVAL_SEC);
  game->Wait(0.1);
  EXPECT_TRUE(game->CanTap(Select("SettingPopup.m_dataLoadButton")));
}

TEST_F(SettingsScreen, ABackupThatWouldNotLoadIsRefusedAndTheGameStaysAsItWas) {
  game->SkipToGarage();
  for (const int id : {2, 3, 4}) TQUtil::ReceiveReward(RewardType::Car, id, 1);
  Preferences& store = Preferences::Instance();
  const std::string cars = store.GetString(Config::SAVE_CAR_KEY);
  // Cuts the stored car list in half, so the backup carries a list that cannot be read. The backup
  // itself still reports success; the damage is noticed on loading.
  store.SetString(Config::SAVE_CAR_KEY, cars.substr(0, cars.size() / 2));
  OpenSettings();
  BackUp();
  EXPECT_EQ(game->Alert(), LangPack::Get("SaveDataComplete"));
  // Writes the full list again from memory. From here the game's own save is sound and only the
  // copy on the server is broken.
  CarManager::Instance().SaveCarData();
  const std::string saved = TQUtil::GetDataBackUp();

  Restore();
  EXPECT_EQ(game->Alert(), LangPack::Get("LoadDataFail"));
  // Gives a wrongly started scene change time to show itself.
  game->Wait(1);
  EXPECT_EQ(game->SceneName(), "Game");
  EXPECT_EQ(TQUtil::GetDataBackUp(), saved);
  // A refused restore costs nothing: the button is free for a backup that would load.
  EXPECT_TRUE(game->CanTap(Select("SettingPopup.m_dataLoadButton")));
  BackUp();
  Restore();
  game->WaitForScene("Title");
  EnterFromTitle();
  PopupUI::HideAllPopup();
  game->Wait(0.5);
  OpenSettings();
  EXPECT_FALSE(Select("SettingPopup.m_dataLoadButton").Get<znUIButton>()->Enabled());
  // Three cars were given at the start, so four means that the one already in the garage came back
  // as well.
  EXPECT_EQ(CarManager::Instance().Cars().size(), 4u);
}

TEST_F(SettingsScreen, TheChosenPortraitOutlivesARestore) {
  game->SkipToGarage();
  TQUser::Instance().SetPlayerCharacterID(4);
  OpenSettings();
  BackUp();
  Restore();
  EnterFromTitle();
  // Checked twice: here in the session that follows the restore, and below after a restart, which
  // has to read it from what was saved.
  EXPECT_EQ(TQUser::Instance().PlayerCharacterID(), 4);
  RestartInGarage();
  EXPECT_EQ(TQUser::Instance().PlayerCharacterID(), 4);
}

TEST_F(SettingsScreen, AGiftClaimedIntoSilenceIsPaidOnceThroughARestore) {
  game->SkipToGarage();
  OpenSettings();
  BackUp();
  PopupUI::HideAllPopup();
  const auto diamonds = Wealth::Instance().Diamond();
  // One second past the reload interval, so that opening the messages asks the server again.
  game->DeviceClock().AdvanceSeconds(MessageManager::RELOAD_INTERVAL_SEC + 1);
  game->Tap("GameUI.onClickMessage");
  game->WaitForPopup(PopupType::MessagePopup);
  const int gift = MessageManager::Instance().Messages().front()->RewardResult.Value;
  {
    ServerFaults faults;
    // The claim goes out but no answer comes back, so the game cannot know whether it was granted
    // and must not pay yet.
    faults.mode = ServerFaults::Mode::Mute;
    game->Tap("MessageCell#0.onClick");
    game->Wait(0.1);
  }
  ASSERT_EQ(Wealth::Instance().Diamond(), diamonds);
  PopupUI::HideAllPopup();

  OpenSettings();
  Restore();
  // Killed before the claim was heard of again.
  RestartInGarage();
  // The restore must not lose the open claim, and the next start settles it. The second restart
  // shows that it is not paid again.
  EXPECT_EQ(Wealth::Instance().Diamond(), diamonds + gift);
  RestartInGarage();
  EXPECT_EQ(Wealth::Instance().Diamond(), diamonds + gift);
}

/// Backs up, restores and enters the restored game.
class ARestore : public SettingsScreen {
 protected:
  // Starts from the game screen and ends there with popups hidden, so a test can tap the garage's
  // buttons straight away.
  void BackUpAndRestore() {
    OpenSettings();
    BackUp();
    ASSERT_EQ(game->Alert(), LangPack::Get("SaveDataComplete"));
    Restore();
    EnterFromTitle();
    PopupUI::HideAllPopup();
    game->Wait(0.5);
  }
};

TEST_F(ARestore, LeavesTheCarPriceAsTheDayHasMadeIt) {
  game->SkipToGarage();
  // Purchases are recorded here without money or cars, until the price is more than twice the
  // reset price. A price that survives the restore can then not be confused with one that was
  // reset.
  RecordManager& records = RecordManager::Instance();
  while (records.CarPurchasePrice() <= 2 * ConfigTable::Get().ResetCarPurchasePrice) records.PurchaseCar();
  Wealth::Instance().AddGold(records.CarPurchasePrice());
  game->Tap("GameUI.onClickBuyCar");
  const std::string price = game->Text("GameUI.m_purchaseCarButton/Price");

  BackUpAndRestore();
  EXPECT_EQ(game->Text("GameUI.m_purchaseCarButton/Price"), price);
  // A backup of an earlier day brings back that day's price, which has fallen back since.
  OpenSettings();
  // This second backup holds the raised price. The purchase made a day later moves the shown price
  // away from it, so the restore has something to undo.
  BackUp();
  PopupUI::HideAllPopup();
  game->DeviceClock().Advance(TimeSpan::FromDays(1));
  game->Wait(1.5);
  Wealth::Instance().AddGold(records.CarPurchasePrice());
  game->Tap("GameUI.onClickBuyCar");
  ASSERT_NE(game->Text("GameUI.m_purchaseCarButton/Price"), price);
  OpenSettings();
  Restore();
  EnterFromTitle();
  game->Wait(0.5);
  EXPECT_EQ(game->Text("GameUI.m_purchaseCarButton/Price"),
            Format("{0:#,##0}", ConfigTable::Get().ResetCarPurchasePrice));
}

TEST_F(ARestore, EndsNoWaitOfTheSponsor) {
  game->SkipToGarage();
  game->Tap("GameUI.onClickSponsor");
  game->WaitForPopup(PopupType::SponsorPopup);
  game->Tap("SponsorPopup.onClickAd");
  game->WatchAdvert();
  PopupUI::HideAllPopup();

  BackUpAndRestore();
  RestartInGarage();
  // The wait begun by the advert goes on after both a restore and a restart, and a tap during it
  // opens no popup.
  EXPECT_THAT(game->Text("GameUI.m_sponsorTimerUI"), testing::StartsWith("06:"));
  game->Tap("GameUI.onClickSponsor");
  EXPECT_THAT(game->Popups(), IsEmpty());
}

TEST_F(ARestore, KeepsTheTimePlayed) {
  game->SkipToGarage();
  game->DeviceClock().Advance(TimeSpan::FromMinutes(23));
  // One step lets the game notice that the clock has moved. The seconds are left open in the
  // check, since the backup and restore take time themselves.
  game->Step();

  BackUpAndRestore();
  game->Tap("GameUI.onClickPlayerInfo");
  game->WaitForPopup(PopupType::PlayerInfoPopup);
  EXPECT_THAT(game->Text("PlayerInfoPopup.PlayTimeLabel"), testing::StartsWith("00:23:"));
}

TEST_F(ARestore, AsksNoTermsAgainAndSetsTheChosenSettingsBackToTheDevicesDefaults) {
  // On a Korean phone, where the terms are asked for.
  options.launched = [] { Device::Instance().systemLanguage = SystemLanguage::Korean; };
  // With neither a test language nor a saved choice, the game has to follow the device, which the
  // launch hook has made Korean.
  options.language.reset();
  Preferences::Instance().DeleteKey("LangType");
  Restart();
  game->SkipToGarage();
  ASSERT_EQ(LangPack::langCode(), LangCode::ko);
  OpenSettings();
  game->Tap("SettingPopup.m_bgmToggle");
  PopupUI::HideAllPopup();

  OpenSettings();
  BackUp();
  // The round is done by hand here because the check is made on the title, before the game is
  // entered: a request for the terms would appear there.
  Restore();
  game->WaitForScene("Title");
  game->Wait(1);
  EXPECT_THAT(game->Popups(), IsEmpty());
  EXPECT_TRUE(PrefsManager::IsOnMusic());
  EXPECT_EQ(LangPack::langCode(), LangCode::ko);
}

TEST_F(ARestore, BacksUpKeepsOrResetsOnPurposeEveryKeyTheGameSaves) {
  std::set<std::string> keys;
  // Called before and after the restore, as some keys exist only for part of the session. The set
  // keeps a key seen twice once.
  const auto noteKeys = [&] {
    for (const auto& [key, value] : Preferences::Instance().All()) keys.insert(key);
  };
  game->SkipToMidGame();
  Wealth::Instance().AddGold(RecordManager::Instance().CarPurchasePrice());
  game->Tap("GameUI.onClickBuyCar");
  game->Tap("GameUI.onClickSponsor");
  game->WaitForPopup(PopupType::SponsorPopup);
  game->Tap("SponsorPopup.onClickAd");
  game->WatchAdvert();
  game->WaitForPopup(PopupType::RewardPopup);
  game->Tap("RewardPopup.onClick");
  OpenSettings();
  for (const auto* toggle : {"SettingPopup.m_bgmToggle", "SettingPopup.m_pushToggle", "SettingPopup.m_soundToggle",
                             "SettingPopup.m_effectToggle"}) {
    game->Tap(toggle);
  }
  PopupUI::HideAllPopup();
  noteKeys();
  BackUpAndRestore();
  game->Tap("GameUI.onClickPlayerInfo");
  game->WaitForPopup(PopupType::PlayerInfoPopup);
  // An unfinished list makes the next start treat the car data as damaged, which writes a key that
  // no ordinary session would.
  Preferences::Instance().SetString(Config::SAVE_CAR_KEY, "[");
  RestartInGarage(TimeSpan::FromHours(2));
  noteKeys();

  // The session reached the writers of each list.
  EXPECT_THAT(keys, testing::IsSupersetOf({"SAVE_GOLD_KEY", "SAVE_SPONSOR_LAST_GAIN_REWARD_TIME_KEY", "MusicOn",
                                           "SAVE_PLAY_TIME_KEY", "SAVE_NICKNAME_KEY", "SAVE_CAR_KEY_DAMAGED"}));
  // Each key must stand in exactly one list. Zero means that nobody decided what a restore does
  // with it, two that the decisions conflict, so a newly saved key needs an entry.
  for (const std::string& key : keys) EXPECT_EQ(TQUtil::ListsNaming(key).size(), 1u) << key;
}

}  // namespace

}  // namespace torqlet
