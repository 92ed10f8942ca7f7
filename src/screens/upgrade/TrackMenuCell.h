#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Tween;

/// A tab of the track screen, with a mark for the track that the cars race on.
class TrackMenuCell : public Component {
  TQ_COMPONENT(TrackMenuCell, Component);

 public:
  /// Plays the tab's little jump.
  void Select();
  void SetVisibleUse(bool visible) { m_useObject->SetActive(visible); }

 private:
  Ref<Tween> m_tweenPosition, m_tweenWidth;
  Ref<SceneObject> m_useObject;
};

}  // namespace torqlet
