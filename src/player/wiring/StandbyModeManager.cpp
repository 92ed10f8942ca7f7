/*
 * Restarts the idle timer on each action and opens the standby popup when it runs out. The popup
 * reference doubles as the standby state.
 */
#include "player/wiring/StandbyModeManager.h"

#include "data/Numbers.h"
#include "player/user/TQUser.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

void ArmTimer(TimeSpan delay) {
  if (UIManager* root = UIManager::Find()) root->InvokeStandbyMode(TruncateToInt(delay.TotalSeconds()));
}

}  // namespace

void StandbyModeManager::Action() {
  m_lastActionTime = DateTime::Now();
  ArmTimer(TimeSpan::FromHours(WAIT_HOUR));
}

void StandbyModeManager::ReloadInvoke() {
  PinToNow(m_lastActionTime);
  const TimeSpan left = m_lastActionTime.AddHours(WAIT_HOUR) - DateTime::Now();
  // After 40 idle minutes a new root waits another 20, or 1200 seconds; once the hour is over
  // nothing is armed.
  if (left > TimeSpan()) ArmTimer(left);
}

void StandbyModeManager::ShowStandbyModePopup() {
  if (IsStandbyMode() || TQUser::Instance().Scene != Scene::Game) return;
  m_popup = PopupUI::ShowPopup(PopupType::StandbyModePopup);
}

}  // namespace torqlet
