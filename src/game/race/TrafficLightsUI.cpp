/*
 * Runs the start lights through slide in, lighting and slide out. Play resets everything and
 * starts the first slide; when it ends, FinishedTweenPosition starts LightUp, which lights the
 * lamps, runs the callback and starts the second slide. Both slides end in the same handler, and
 * m_isStartAction tells it which one has finished.
 */
#include "game/race/TrafficLightsUI.h"

#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kLingerSeconds = 0.01f;

}  // namespace

TQ_BIND(TrafficLightsUI, m_lightObjects, m_tween, m_leftTrans, m_centerTrans, m_rightTrans, m_intervalTime,
        FinishedTweenPosition);

void TrafficLightsUI::Play(Action FinishedCallback) {
  // Stops a sequence that is still running, which would otherwise go on lighting lamps and share
  // m_index with the new one.
  StopAllRoutines();
  for (const auto& light : m_lightObjects) light->SetActive(false);
  m_index = 0;
  m_finishedCallback = std::move(FinishedCallback);
  m_isStartAction = true;
  Slide(*m_leftTrans, *m_centerTrans);
}

void TrafficLightsUI::Slide(SceneObject& from, SceneObject& to) {
  m_tween->from = from;
  m_tween->to = to;
  m_tween->Restart();
  m_tween->SetActive(true);
}

void TrafficLightsUI::FinishedTweenPosition() {
  // Reads the flag and clears it in one step: the first end goes on to the lights, the second puts
  // the tween away.
  if (!std::exchange(m_isStartAction, false)) return m_tween->SetActive(false);
  if (TQUser::Instance().Scene == Scene::TimeAttackGame) PlayEffect("voice_yanus");
  StartRoutine(LightUp());
}

Routine TrafficLightsUI::LightUp() {
  while (m_index < m_lightObjects.size()) {
    co_await Seconds{m_intervalTime};
    m_lightObjects[m_index++]->SetActive(true);
    // The index has already moved on, so three lights sound ready_1, ready_1, ready_start.
    PlayEffect(m_index < m_lightObjects.size() ? "ready_1" : "ready_start");
  }
  // The member is emptied before the call, so the callback runs once for each Play.
  if (m_finishedCallback) std::exchange(m_finishedCallback, nullptr)();
  co_await Seconds{kLingerSeconds};
  Slide(*m_centerTrans, *m_rightTrans);
}

}  // namespace torqlet
