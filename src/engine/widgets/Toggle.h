#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

/// A switch that a click within its size flips. It shows its `m_on` objects or its `m_off` objects.
class Toggle : public Component {
  TQ_COMPONENT(Toggle, Component);

 public:
  /// Raised by a click, and not by `SetValue`.
  Signal<bool> Changed;

  bool Value() const { return m_value; }
  void SetValue(bool value);

 protected:
  void HandleCreated() override;
  void HandleClick() override;

 private:
  std::vector<Ref<SceneObject>> m_on, m_off;
  bool m_value = false;
};

}  // namespace torqlet
