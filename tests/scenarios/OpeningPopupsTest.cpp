/*
 * Checks which popups greet the player when the garage scene loads, and in what order: the notice
 * about saved data, then the guide or the offline earnings. The fixture resets the saved marks for
 * the notice and the guide, and each Enter loads the scene anew, as a further visit would. Tests
 * set the stored marks, the quit time and the device clock before Enter, because the scene acts on
 * them as it opens.
 */
#include "engine/core/Settings.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "player/progress/AttendanceManager.h"
#include "player/user/TQUser.h"
#include "tests/scenarios/Scenario.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A player who is logged in and has yet to see the opening popups.
class OpeningPopupsTest : public Scenario {
 protected:
  OpeningPopupsTest() {
    game->SkipToGarage();
    // Zeroed after the skip to the garage, so that whatever the skip stored under these keys is
    // replaced.
    Store().SetInt(Config::SAVE_FIRST_ENTER_GAME_KEY, 0);
    Store().SetInt(Config::DATA_SAVE_LOAD_INFO_POPUP_COUNT, 0);
  }

  static Preferences& Store() { return Preferences::Instance(); }

  void Enter() {
    Stage::Instance().LoadScene("Game");
    game->Wait(0.5);
  }

  void CloseTopPopup() {
    PopupUI::HidePopup();
    game->Wait(0.5);
  }
};

TEST_F(OpeningPopupsTest, TheFirstEntryIsGuidedAndTheNoticeShowsOnce) {
  // The guide shows AttendancePopup even though the reward is taken; the later entries, with the
  // guide done, do not.
  AttendanceManager::Instance().OnReward();
  Enter();
  EXPECT_EQ(game->Text("ServerNoticeText"), LangPack::Get("SaveNoticeDesc"));
  // Leaving before the notice is closed shows it again; leaving in the middle of the guide starts the guide again.
  Enter();
  game->Tap("PopupUI.OnClickOK");
  game->Wait(0.5);
  EXPECT_THAT(game->Popups(), ElementsAre("HelpPopup"));
  Enter();
  for (const auto* popup : {"HelpPopup", "AttendancePopup"}) {
    EXPECT_THAT(game->Popups(), ElementsAre(popup));
    // The mark stays 0 while either popup of the guide is open, which is why leaving halfway
    // starts it again.
    EXPECT_EQ(Store().GetInt(Config::SAVE_FIRST_ENTER_GAME_KEY), 0);
    CloseTopPopup();
  }
  for (int entry = 2; entry <= 4; ++entry) {
    Enter();
    EXPECT_THAT(game->Popups(), IsEmpty()) << entry;
  }
}

TEST_F(OpeningPopupsTest, TheNoticeSaysWhatIsKeptOnASharedServer) {
  Settings::Instance().serverUrl = "https://127.0.0.1:1/";
  Enter();
  // The address is cut down to host and port: the scheme and the closing slash are not shown.
  EXPECT_EQ(game->Text("ServerNoticeText"), LangPack::Format("SaveNoticeDescShared", "127.0.0.1:1"));
  // Settings is a singleton, so the address would otherwise outlast this test's body.
  Settings::Instance().serverUrl.clear();
}

TEST_F(OpeningPopupsTest, GoingAwayDuringTheNoticeKeepsTheUnpaidTime) {
  Store().SetInt(Config::SAVE_FIRST_ENTER_GAME_KEY, 1);
  AttendanceManager::Instance().OnReward();
  TQUser::Instance().SaveQuitTime();
  game->DeviceClock().Advance(TimeSpan::FromHours(2));

  Enter();
  // Ten seconds away with the notice still open must not replace the two hours that are waiting to
  // be paid.
  game->Away(10);
  game->Wait(0.5);
  EXPECT_THAT(game->Popups(), ElementsAre("DataSaveLoadInfoPopup", "OfflineRewardPopup"));
}

TEST_F(OpeningPopupsTest, AnAbsenceTooShortToBePaidEndsAsTheGarageOpensUnderTheNotice) {
  Store().SetInt(Config::SAVE_FIRST_ENTER_GAME_KEY, 1);
  AttendanceManager::Instance().OnReward();
  TQUser::Instance().SaveQuitTime();
  game->DeviceClock().Advance(TimeSpan::FromMinutes(Config::CONST_MIN_OFFLINE_REWARD_MIN - 1));

  Enter();
  ASSERT_THAT(game->Popups(), ElementsAre("DataSaveLoadInfoPopup"));
  // Killed under the notice, the game was seen running a moment ago: the minutes before it are not added.
  KillAndRestart(TimeSpan::FromMinutes(10));
  game->WaitForScene("Title");
  game->Wait(0.4);
  game->Tap("TitleUI.onClick");
  // The notice was not closed before the kill, so it comes back first, and the earnings follow
  // once it is confirmed.
  game->WaitForPopup(PopupType::DataSaveLoadInfoPopup);
  game->Tap("PopupUI.OnClickOK");
  game->WaitForPopup(PopupType::OfflineRewardPopup);
  EXPECT_THAT(game->Text("OfflineRewardPopup.m_timeLabel"), testing::MatchesRegex(".* 10m [0-9]+s"));
}

}  // namespace
}  // namespace torqlet
