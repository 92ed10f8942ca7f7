/*
 * Scales the UI root to the screen and turns engine callbacks into UiEvents signals. Each late
 * step keeps the StillRunning interval and then reads input; the back key goes through
 * GoBackState, which picks what to close.
 */
#include "ui/UIManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Camera.h"
#include "ui/CommonIndicatorManager.h"
#include "ui/UiEvents.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr std::string_view kIdleTimer = "showStandbyPopup";

}  // namespace

TQ_BIND(UIManager, uiCamera, BackGround, ManualWidth, ManualHeight, MaxManualWidth, MaxManualHeight, isDontDestory);

SceneObject& UIManager::uiParent() const {
  return uiCamera ? uiCamera->Object() : Object();
}

// With a design of 720 by 1280, a 1080 by 2400 screen gives 720 * 2400 / 1080 = 1600. A square
// screen would give 720, so the design height of 1280 is kept.
int UIManager::FittedHeight(Vec2 screen) const {
  return static_cast<int>(std::max(ManualHeight, ManualWidth * screen.y / screen.x));
}

void UIManager::HandleCreated() {
  // A second root removes itself and skips Init, so it is neither scaled nor kept across scenes.
  if (Find() != this) return Object().Destroy();
  Init();
}

void UIManager::Init() {
  // Only the first call has an effect; later ones return here.
  if (std::exchange(isInit, true)) return;
  MaxManualHeight = std::min(MaxManualHeight, ManualHeight);
  MaxManualWidth = std::min(MaxManualWidth, ManualWidth);
  Object().SetScale(kScreenSize.y / static_cast<float>(FittedHeight(kScreenSize)));
  if (isDontDestory) Stage::Instance().KeepAcrossScenes(Object());
  ShowBackGround();
}

void UIManager::ShowBackGround() {
  if (BackGround) BackGround->SetActive(true);
}

void UIManager::HideBackGround() {
  if (BackGround) BackGround->SetActive(false);
}

void UIManager::HandleStart() {
  UiEvents::Instance().RootStarted.Emit();
}

void UIManager::LateStep(float seconds) {
  // Counted apart from any root, as a new scene brings a new one.
  UiEvents& events = UiEvents::Instance();
  events.runningSeconds += seconds;
  const DateTime now = DateTime::Now();
  const double clockSeconds = (now - events.runningSince).TotalSeconds();
  // The first step sends the signal at once, because runningSince starts at the lowest date. Any
  // one of the tests restarts both measures, so a long stall sends one signal and not one for
  // every interval missed.
  if (events.runningSeconds >= UiEvents::kRunningSeconds || clockSeconds >= UiEvents::kRunningSeconds ||
      clockSeconds < 0) {
    events.runningSeconds = 0;
    events.runningSince = now;
    events.StillRunning.Emit();
  }
  const Input& input = Input::Instance();
  if (input.WasPressed()) UiEvents::Instance().PlayerActed.Emit();
  if (input.WasBackPressed()) {
    PlayClick();
    GoBackState();
  }
}

void UIManager::GoBackState() {
  // Sent before the tests below, so a back key that does nothing else still counts as the player
  // being active.
  UiEvents::Instance().PlayerActed.Emit();
  // While touch is off the key would start a curtain over again, or ask a question that no tap can answer.
  if (CommonIndicatorManager::IsShowIndicator() || !Input::Instance().IsTouchEnabled()) return;
  if (!PopupUI::popupStack().empty()) {
    // The last popup on the stack decides for itself what the key does. The quit question comes
    // only when there is neither a popup nor an open menu.
    PopupUI::popupStack().back()->OnBackKey();
  } else if (!UiEvents::Instance().CloseMenu()) {
    PopupUI::ShowPopup(PopupType::QuitPopup, nullptr, [] { Stage::Instance().RequestQuit(); });
  }
}

void UIManager::InvokeStandbyMode(int sec) {
  // Cancelled by name before the new start: a restart 50 seconds into a wait of 60 waits the full
  // 60 again.
  CancelInvoke(kIdleTimer);
  Invoke(kIdleTimer, static_cast<float>(sec), [] { UiEvents::Instance().IdleTimedOut.Emit(); });
}

void UIManager::HandlePause(bool inBackground) {
  const UiEvents& events = UiEvents::Instance();
  (inBackground ? events.EnteredBackground : events.EnteredForeground).Emit();
}

void UIManager::HandleQuit() {
  UiEvents::Instance().Quitting.Emit(Stage::Instance().IsInBackground());
}

}  // namespace torqlet
