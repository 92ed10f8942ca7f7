#pragma once

#include "framework/KWBehaviour.h"
#include "game/CommonStatus.h"

namespace torqlet {

class TweenPosition;

/// The drone. It flies in, hovers for a minute and leaves, humming until it is tapped; a tap opens its offer.
class DecorationObject : public KWBehaviour {
  TQ_COMPONENT(DecorationObject, KWBehaviour);

 public:
  CommonStatus status = CommonStatus::Cache;

  void Play();
  /// Sends it on its way out.
  void Hide();

 protected:
  void HandleDestroyed() override;

 private:
  void FinishedTweenPosition();
  void onClick();
  void Fly(const SceneObject& from, const SceneObject& to, float seconds);
  void Land();

  Ref<SceneObject> StartTrans, WaitTrans, HideTrans;
  Ref<TweenPosition> m_tweenPosition;
  /// Its next flight, or the present one, is the way out.
  bool m_isHide = false;
};

}  // namespace torqlet
