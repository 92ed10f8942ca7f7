#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "ui/extras/numbers/DigitSheetLabel.h"

namespace torqlet {

/// A number from a sheet of four digits to a row. It moves its own object to align the number with its parent's origin.
class UINumberLabel : public DigitSheetLabel {
  TQ_COMPONENT(UINumberLabel, DigitSheetLabel);

 public:
  TQ_NESTED_ENUM(LabelAlign, Left, Right, Center);

  /// Both show from the next step on. A negative value shows as 0.
  void SetValue(int v) { value = v; }
  void SetAlpha(float a) { alpha = a; }

 protected:
  void Step(float seconds) override;

 private:
  void Redraw();

  float fontDefWidth = 32;
  Vec2 fontSize{28, 32};
  LabelAlign labelAlign = LabelAlign::Right;
  float alpha = 1;
  int value = 1234567890;
  std::optional<int> m_appliedValue;
};

}  // namespace torqlet
