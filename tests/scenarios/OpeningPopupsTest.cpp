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
    Store().SetInt(Config::SAVE_FIRST_ENTER_GAME_KEY, 0);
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

TEST_F(OpeningPopupsTest, TheFirstEntryIsGuidedAndTheNoticeShowsThreeTimes) {
  AttendanceManager::Instance().OnReward();
  Enter();
  CloseTopPopup();
  // Leaving in the middle of the guide starts it again.
  Enter();
  for (const auto* popup : {"DataSaveLoadInfoPopup", "HelpPopup", "AttendancePopup"}) {
    EXPECT_THAT(game->Popups(), ElementsAre(popup));
    EXPECT_EQ(Store().GetInt(Config::SAVE_FIRST_ENTER_GAME_KEY), 0);
    CloseTopPopup();
  }

  for (const int entry : {2, 3}) {
    Enter();
    EXPECT_EQ(Store().GetInt(Config::DATA_SAVE_LOAD_INFO_POPUP_COUNT), entry);
    game->Tap("PopupUI.OnClickOK");
    game->Wait(0.5);
    EXPECT_THAT(game->Popups(), IsEmpty());
  }
  Enter();
  EXPECT_THAT(game->Popups(), IsEmpty());
}

TEST_F(OpeningPopupsTest, GoingAwayDuringTheNoticeKeepsTheUnpaidTime) {
  Store().SetInt(Config::SAVE_FIRST_ENTER_GAME_KEY, 1);
  Store().SetInt(Config::DATA_SAVE_LOAD_INFO_POPUP_COUNT, 1);
  AttendanceManager::Instance().OnReward();
  TQUser::Instance().SaveQuitTime();
  game->DeviceClock().Advance(TimeSpan::FromHours(2));

  Enter();
  game->Away(10);
  game->Wait(0.5);
  EXPECT_THAT(game->Popups(), ElementsAre("DataSaveLoadInfoPopup", "OfflineRewardPopup"));
}

}  // namespace
}  // namespace torqlet
