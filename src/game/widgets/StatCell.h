#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace torqlet {

class AlignTools;
class Label;
class ProgressBar;
class Sprite;

/// A bar and a number that run up to a value, with a second, paler pair for the value that comes next. A fall is shown
/// at once. Every part may be left out; the template part `stat-bar` has them all.
class StatCell : public Component {
  TQ_COMPONENT(StatCell, Component);

 public:
  TQ_NESTED_ENUM(Mode, Int, Float, None);
  static constexpr float ANIMATION_SEC = 0.3f;

  /// `Int` rounds down and uses `formatInt`; the others use `formatFloat`.
  Mode mode = Mode::None;
  std::string formatInt = "{0:#,##0}", formatFloat = "{0:#,##0.#}";
  /// The bar starts at MinValue and spans MaxValue.
  float MinValue = 0, MaxValue = 100;
  /// Scales the numbers, and not the bar.
  float ViewRate = 1;

  void SetTitle(std::string_view text);
  /// Runs from the previous values, or with `reset` from 0. A `next` of 0 hides that part, and -1 reads "MAX".
  void Show(float value, float next, bool reset);

 protected:
  void Step(float seconds) override;

 private:
  /// One number on its way to a target.
  struct Run {
    float target = 0, current = 0, increment = 0;
    bool isRunning = false;

    void Start(float to, bool fromZero);
    void Advance(float seconds);
  };

  void Draw();
  float Share(const Run& run) const;
  std::string Text(const Run& run) const;

  Ref<ProgressBar> m_progressBar;
  Ref<Label> m_titleLabel, m_valueLabel, m_nextValueLabel;
  Ref<Sprite> m_nextBarSprite;
  Ref<SceneObject> m_midObject;
  Ref<AlignTools> m_alignTools;

  Run m_value, m_nextValue;
};

}  // namespace torqlet
