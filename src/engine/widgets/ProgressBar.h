#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace torqlet {

class Sprite;

/// Shows a value from 0 to 1 with its foreground sprite, which the template draws full. A sprite with a `fill` is
/// filled that far; any other keeps its left edge and gets narrower, so that its round ends stay round.
class ProgressBar : public Component {
  TQ_COMPONENT(ProgressBar, Component);

 public:
  Signal<float> Changed;

  float Value() const { return m_value; }
  /// Clamps the value; what is not a number counts as 0.
  void SetValue(float value);

  Sprite* Foreground() const;

 protected:
  void HandleCreated() override { Show(); }

 private:
  void Show();

  Ref<Sprite> m_foreground;
  float m_value = 1;
  std::optional<float> m_fullWidth;
};

}  // namespace torqlet
