/*
 * Step passes alpha to the children each time, but redraws the digits only when value differs from
 * the last one drawn. m_appliedValue starts empty, so the first step draws.
 */
#include "ui/extras/numbers/UINumberLabel.h"

#include <utility>
#include <vector>

#include "engine/scene/Bind.h"
#include "ui/extras/numbers/Digits.h"

namespace torqlet {
namespace {

Rect CellOf(int digit) {
  constexpr int kColumns = 4;
  constexpr Vec2 kCell{0.21875f, 0.25f};
  // Rows count from the top but fractions from the bottom: 6 is in column 2, row 1, with its
  // corner at (0.4375, 0.5).
  const Vec2 corner = Vec2{0, 1} + kCell * Vec2{digit % kColumns, -1 - digit / kColumns};
  return {corner, corner + kCell};
}

}  // namespace

TQ_BIND(UINumberLabel, fontDefWidth, fontSize, labelAlign, value);

void UINumberLabel::Step(float) {
  for (SceneObject* child : Object().Children()) child->alpha = alpha;
  if (std::exchange(m_appliedValue, value) != value) Redraw();
}

void UINumberLabel::Redraw() {
  const std::vector<int> digits = DigitsOf(value);
  const bool fromTheLeft = labelAlign == LabelAlign::Left;
  const float direction = fromTheLeft ? 1 : -1;

  std::vector<Quad> quads(digits.size());
  float x = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t place = fromTheLeft ? digits.size() - 1 - i : i;
    const int digit = digits[place];
    if (place > 0) x += direction * Kerning(digit);
    // Stored by place, even when laid out from the left, so that ShowQuads gets the ones first.
    quads[place] = {x, CellOf(digit), fontSize};
    x += direction * (Kerning(digit) + fontDefWidth);
  }
  ShowQuads(quads);
  // With the default widths, 10 puts its digits at 0 and -19 and leaves x at -42; the object goes
  // to -14, or to 7 when centred.
  Object().position.x = direction * (Kerning(0) + fontDefWidth) / 2 - (labelAlign == LabelAlign::Center ? x / 2 : 0);
}

}  // namespace torqlet
