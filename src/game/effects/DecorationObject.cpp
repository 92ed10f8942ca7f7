/*
 * Flies the drone in and out with a single tween. Play starts the way in, FinishedTweenPosition
 * then sets the hover timer, Hide starts the way out, and the next finish leads to Land. m_isHide
 * tells the two finishes apart, and status stays Play until Land, which keeps DecorationManager
 * from starting another flight.
 */
#include "game/effects/DecorationObject.h"

#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr std::string_view kHum = "drone";
constexpr float kArriveSeconds = 13, kHoverSeconds = 60, kLeaveSeconds = 5;

void StopHum() {
  SoundManager::instance().StopSound(SoundType::effect, kHum);
}

}  // namespace

TQ_BIND(DecorationObject, StartTrans, WaitTrans, HideTrans, m_tweenPosition, FinishedTweenPosition, onClick);

void DecorationObject::Play() {
  m_isHide = false;
  status = CommonStatus::Play;
  Fly(*StartTrans, *WaitTrans, kArriveSeconds);
  SetActive(true);
  SoundManager::instance().PlaySound(SoundType::effect, kHum, true);
}

void DecorationObject::Hide() {
  CancelInvoke();
  m_isHide = true;
  Fly(*WaitTrans, *HideTrans, kLeaveSeconds);
}

void DecorationObject::Fly(const SceneObject& from, const SceneObject& to, float seconds) {
  // World positions are converted for each flight, as the tween moves the drone in its parent's
  // space.
  m_tweenPosition->from = Object().WorldToParent(from.WorldPosition());
  m_tweenPosition->to = Object().WorldToParent(to.WorldPosition());
  m_tweenPosition->duration = seconds;
  m_tweenPosition->Restart();
}

void DecorationObject::FinishedTweenPosition() {
  if (m_isHide) return Land();
  m_isHide = true;
  Invoke(kHoverSeconds, [this] { Hide(); });
}

void DecorationObject::Land() {
  // A landing from the popup can come during the hover; the pending timer would otherwise send the
  // landed drone off again.
  CancelInvoke();
  status = CommonStatus::Cache;
  SetActive(false);
  StopHum();
}

void DecorationObject::onClick() {
  StopHum();
  // The callback may run after the drone has been destroyed. Guard covers the landing, which needs
  // the drone, while the quest and achievement counts do not.
  PopupUI::ShowPopup(PopupType::DronePopup, {}, [land = Guard([this] { Land(); })]() mutable {
    land();
    QuestManager::Instance().AddQuestValue(QuestType::DroneTouch, 1);
    AchievementManager::Instance().AddAchievementValue(AchievementType::DroneTouch, 1);
  });
}

void DecorationObject::HandleDestroyed() {
  // The hum plays in SoundManager, not on this object, so it has to be stopped when the drone goes
  // in mid-flight.
  if (status == CommonStatus::Play) StopHum();
}

}  // namespace torqlet
