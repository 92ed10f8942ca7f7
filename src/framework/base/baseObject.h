#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

/// A base for components that run on a time scale of their own.
class baseObject : public Component {
  TQ_COMPONENT(baseObject, Component);

 public:
  bool isActive() const { return m_isActive; }
  bool isPause() const { return m_isPause; }
  float timeScale() const { return m_timeScale; }
  float currentTimeScale() const { return m_timeScale; }
  virtual void SetTimeScale(float time) { m_timeScale = time; }

 protected:
  bool m_isActive = false;
  bool m_isPause = false;
  float m_timeScale = 1;
};

/// A marker for templates, without behaviour.
class SortingLayerExposed : public Component {
  TQ_COMPONENT(SortingLayerExposed, Component);
};

}  // namespace torqlet
