#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

namespace torqlet {

class Label;

/// A quantity with plus and minus buttons that repeat while held. A press at either end wraps round; a held button
/// stops there. The part `stepper` is one.
class CountingButtonUI : public Component {
  TQ_COMPONENT(CountingButtonUI, Component);

 public:
  int Min = 1, Max = 999, Increment = 1;
  /// After every step, with the count.
  Signal<int> OnChange;
  Signal<> OnPlayLoopSound, OnStopLoopSound;

  /// Min until it is changed.
  int Count() const { return m_count.value_or(Min); }
  /// Neither clamps nor raises OnChange.
  void Set(int v);
  void plus();
  void minus();

  void onPressPlus() { Press(&CountingButtonUI::plus); }
  void onPressMinus() { Press(&CountingButtonUI::minus); }
  void onReleasePlus() { onRelease(); }
  void onReleaseMinus() { onRelease(); }
  /// Also follows a release anywhere on the screen.
  void onRelease();
  void update();

 protected:
  void HandleStart() override { update(); }
  void HandleDisabled() override { onRelease(); }
  void Step(float seconds) override;

 private:
  using Direction = void (CountingButtonUI::*)();

  void Press(Direction direction);
  void Change(std::int64_t count);

  Ref<Label> m_label;
  std::optional<int> m_count;
  Direction m_repeating = nullptr;
  float timer = 0;
};

}  // namespace torqlet
