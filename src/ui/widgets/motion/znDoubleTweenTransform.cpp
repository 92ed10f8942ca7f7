/*
 * Flies two legs with one tween, whose finish is reported to FinishedTweenPosition both times;
 * m_isFirstLeg tells the two apart.
 */
#include "ui/widgets/motion/znDoubleTweenTransform.h"

#include <utility>

#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(znDoubleTweenTransform, m_tweenTransform, m_startTrans, m_midTrans, m_endTrans, waitTimeSec,
        FinishedTweenPosition);

void znDoubleTweenTransform::Play() {
  m_isFirstLeg = true;
  // A second leg still waiting from an earlier Play would break into the new first leg.
  CancelInvoke("playSecond");
  SetActive(true);
  Fly(m_startTrans, m_midTrans);
}

void znDoubleTweenTransform::FinishedTweenPosition() {
  // Reads and clears the flag at once, so the next finish hides the object.
  if (!std::exchange(m_isFirstLeg, false)) return Hide();
  Invoke("playSecond", waitTimeSec, [this] { Fly(m_midTrans, m_endTrans); });
}

void znDoubleTweenTransform::Fly(SceneObject* from, SceneObject* to) {
  if (!PartOf(*this, m_tweenTransform)) return;
  m_tweenTransform->from = from;
  m_tweenTransform->to = to;
  m_tweenTransform->Restart();
}

}  // namespace torqlet
