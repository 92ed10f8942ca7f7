#include "engine/audio/AudioSource.h"
#include "framework/PrefsManager.h"
#include "tests/support/SceneTest.h"
#include "tools/drive/Selector.h"
#include "ui/AlertManager.h"
#include "ui/CommonIndicatorManager.h"
#include "ui/UiEvents.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kDialog = PopupType::WarningPopup;
constexpr auto kScreen = PopupType::ShopPopup;

class Shell : public SceneTest {
 protected:
  Shell() {
    WriteAsset("templates/TQ/Popup/ShopPopup.xml", "<screen><main-button click='OnClickOK'/></screen>");
    WriteAsset("templates/TQ/Popup/QuitPopup.xml", "<dialog/>");
    WriteAsset("scenes/Other.xml", "<ui-root/>");
    Build("<ui-root/>");
  }

  Ref<PopupUI> Show(PopupType type) {
    const auto popup = PopupUI::ShowPopup(type, nullptr, Noting("ok"), Noting("cancel"));
    popup->onDestoryCallback = Noting("destroyed");
    return popup;
  }

  Action Noting(const char* what) {
    return [this, what] { log.emplace_back(what); };
  }

  static long PlayingSources() {
    return std::ranges::count_if(Stage::Instance().Root().GetAllInChildren<AudioSource>(), &AudioSource::IsPlaying);
  }

  std::vector<std::string> log;
};

TEST_F(Shell, APopupIgnoresADoubleTapOnItsOpenerThenRunsOkBeforeItsOnDestroyAction) {
  const auto popup = Show(kDialog);
  Wait(0.1);
  popup->OnClickOK();
  EXPECT_THAT(log, IsEmpty());
  Wait(0.3);
  Tap("WarningPopup.OnClickOK");
  EXPECT_THAT(log, ElementsAre("ok", "destroyed"));
}

TEST_F(Shell, AClosingPopupTakesNoSecondTap) {
  const auto popup = Show(kScreen);
  Wait(0.5);
  Tap("PopupUI.OnClickOK");
  EXPECT_THROW(Tap("PopupUI.OnClickOK"), DriveError);
  popup->OnClickCancel();
  Back();
  Wait(0.5);
  EXPECT_THAT(log, ElementsAre("ok", "destroyed"));
}

TEST_F(Shell, ANewPopupIsLayeredAboveTheOpenOnesWhichFirstMoveDownIntoGaps) {
  const auto first = Show(kDialog), second = Show(kDialog);
  EXPECT_EQ(second->LowDepth, 210);
  first->HideUI();
  EXPECT_EQ(Show(kDialog)->LowDepth, 210);
  EXPECT_EQ(second->LowDepth, 200);
  EXPECT_EQ(second->Object().sortingOrder, 200);
}

TEST_F(Shell, PopupsOpenedAndClosedUnderOthersStayBelowTheBusyIndicatorAndTheAlerts) {
  Ref<PopupUI> lower = Show(kDialog), upper = Show(kDialog);
  for (int i = 0; i < 100; ++i) {
    lower->HideUI();
    lower = std::exchange(upper, Show(kDialog));
    ASSERT_GT(upper->LowDepth, lower->LowDepth);
  }
  EXPECT_LT(upper->LowDepth + 9, AlertManager::Find()->Object().sortingOrder.value_or(0));
  Wait(0.5);
  CommonIndicatorManager::Show();
  EXPECT_THROW(Tap("WarningPopup#1.OnClickOK"), DriveError);
  CommonIndicatorManager::Hide();
  Tap("WarningPopup#1.OnClickOK");
  EXPECT_FALSE(upper);
}

TEST_F(Shell, ASceneChangeRunsOnlyOnDestroyActionsAndQuittingRunsNone) {
  Show(kDialog);
  Stage::Instance().LoadScene("Other");
  Step();
  EXPECT_THAT(log, ElementsAre("destroyed"));

  const auto popup = Show(kDialog);
  Wait(0.5);
  Stage::Instance().Quit();
  popup->OnClickOK();
  EXPECT_THAT(log, ElementsAre("destroyed"));
}

TEST_F(Shell, QueuedPopupsOpenOneAfterAnother) {
  PopupUI::FinishQueuePopup() = Noting("all shown");
  PopupUI::ShowQueuePopup(kDialog);
  PopupUI::ShowQueuePopup(PopupType::QuitPopup);
  ASSERT_EQ(PopupUI::popupStack().size(), 1u);
  PopupUI::HidePopup();
  EXPECT_EQ(PopupUI::popupStack().at(0)->popupType(), PopupType::QuitPopup);
  EXPECT_THAT(log, IsEmpty());
  PopupUI::HideAllPopup();
  EXPECT_THAT(log, ElementsAre("all shown"));
}

TEST_F(Shell, TheBackKeyWaitsWhileBusyThenClosesThePopupThenTheMenuThenOffersToQuit) {
  bool menuOpen = false;
  UiEvents::Instance().MenuCloseRequested.Connect([&](bool& wasOpen) { wasOpen = std::exchange(menuOpen, false); });
  const auto popup = Show(kDialog);
  Wait(0.5);
  menuOpen = true;

  CommonIndicatorManager::Hide();
  CommonIndicatorManager::Show();
  Back();
  EXPECT_TRUE(popup);
  EXPECT_THROW(Tap("WarningPopup.OnClickOK"), DriveError);
  CommonIndicatorManager::Hide();

  Back();
  EXPECT_THAT(log, ElementsAre("destroyed"));
  Back();
  EXPECT_FALSE(menuOpen);
  EXPECT_THAT(PopupUI::popupStack(), IsEmpty());
  Back();
  EXPECT_EQ(PopupUI::popupStack().at(0)->popupType(), PopupType::QuitPopup);
}

TEST_F(Shell, AnAlertStaysLongEnoughToReadFromItsOwnCall) {
  AlertManager::Show(AlertType::Normal, "first");
  Wait(0.5);
  AlertManager::Show(AlertType::Warning, "Saved.");
  Wait(2.4);
  EXPECT_EQ(AlertManager::Shown(), "Saved.");
  Wait(0.2);
  EXPECT_EQ(AlertManager::Shown(), std::nullopt);

  const std::string longer = "Too many new players have started from your network in the last hour.";
  AlertManager::Show(AlertType::Warning, longer);
  Wait(5);
  EXPECT_EQ(AlertManager::Shown(), longer);
  Wait(1);
  EXPECT_EQ(AlertManager::Shown(), std::nullopt);
}

TEST_F(Shell, AnEffectHasARepeatGuardAndAtMostFiveVoices) {
  SoundManager& sound = SoundManager::instance();
  PlayEffect("levelup");
  PlayEffect("levelup");
  EXPECT_EQ(PlayingSources(), 1);
  for (int i = 0; i < 8; ++i) sound.PlayUISound(SoundType::effect, "levelup");
  EXPECT_EQ(PlayingSources(), 5);

  sound.PlaySound(SoundType::effect, "drone", true);
  Wait(20);
  EXPECT_EQ(PlayingSources(), 1);
  sound.StopSound(SoundType::effect, "drone");
  EXPECT_EQ(PlayingSources(), 0);
}

TEST_F(Shell, MusicChosenWhileOffStartsWhenSwitchedOn) {
  PrefsManager::SetMusicOn(false);
  SoundManager::instance().PlayBgm(SoundManager::bgmSoundName::bgm_ingame);
  EXPECT_EQ(PlayingSources(), 0);
  PrefsManager::ToggleMusic();
  EXPECT_EQ(PlayingSources(), 1);
}

}  // namespace
}  // namespace torqlet
