#pragma once

#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class TweenTransform;

/// The start lights of the race modes, built from the template "Race/TrafficLights". They slide in, come on one a
/// second, and slide out.
class TrafficLightsUI : public KWBehaviour {
  TQ_COMPONENT(TrafficLightsUI, KWBehaviour);

 public:
  /// The callback runs as the last light comes on.
  void Play(Action FinishedCallback);

 private:
  void FinishedTweenPosition();
  Routine LightUp();
  void Slide(SceneObject& from, SceneObject& to);

  std::vector<Ref<SceneObject>> m_lightObjects;
  Ref<TweenTransform> m_tween;
  Ref<SceneObject> m_leftTrans, m_centerTrans, m_rightTrans;
  float m_intervalTime = 1;

  Action m_finishedCallback;
  std::size_t m_index = 0;
  bool m_isStartAction = true;
};

}  // namespace torqlet
