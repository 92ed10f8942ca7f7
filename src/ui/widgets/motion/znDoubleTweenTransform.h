#pragma once

#include "framework/KWBehaviour.h"

namespace torqlet {

class TweenTransform;

/// Flies its object from a start to a middle, waits, flies on to an end and hides it. The object needs a
/// `<tween-transform enabled="false" finished="FinishedTweenPosition"/>`.
class znDoubleTweenTransform : public KWBehaviour {
  TQ_COMPONENT(znDoubleTweenTransform, KWBehaviour);

 public:
  void Play();
  void Hide() { SetActive(false); }
  void FinishedTweenPosition();

 private:
  void Fly(SceneObject* from, SceneObject* to);

  Ref<TweenTransform> m_tweenTransform;
  Ref<SceneObject> m_startTrans, m_midTrans, m_endTrans;
  float waitTimeSec = 0;
  bool m_isFirstLeg = true;
};

}  // namespace torqlet
