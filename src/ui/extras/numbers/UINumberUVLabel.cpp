/*
 * SetValue picks the style's cells and lays the quads out leftwards: the back icon, the digits
 * from the ones up, then the front icon. Visibility is separate: SetAlpha sets one shared value,
 * and each label's Step switches its children by it.
 */
#include "ui/extras/numbers/UINumberUVLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/Bind.h"
#include "ui/extras/numbers/Digits.h"

namespace torqlet {
namespace {

constexpr int kDigitCount = 10;

struct SharedAlpha {
  float value = 1;
};

}  // namespace

TQ_DESCRIBE(UINumberUVLabel, type) {
  type.Add<&UINumberUVLabel::fontDefWidth>("fontDefWidth");
  type.Add<&UINumberUVLabel::backFontDefWidthPrefix>("backFontDefWidthPrefix");
  type.Add<&UINumberUVLabel::frontFontDefWidthPrefix>("frontFontDefWidthPrefix");
  type.Add<&UINumberUVLabel::colCnt>("colCnt");
  type.Add<&UINumberUVLabel::rowCnt>("rowCnt");
  type.Add<&UINumberUVLabel::typeCnt>("typeCnt");
  type.Add<&UINumberUVLabel::prefixCnt>("prefixCnt");
  type.Add<&UINumberUVLabel::IsUseBackIcon>("IsUseBackIcon");
  type.Add<&UINumberUVLabel::IsUseFrontIcon>("IsUseFrontIcon");
  type.Add<&UINumberUVLabel::backFontSize>("backFontSize");
  type.Add<&UINumberUVLabel::frontFontSize>("frontFontSize");
  type.Add<&UINumberUVLabel::rightAlign>("rightAlign");
  // "size" is every element's own attribute.
  type.Add<&UINumberUVLabel::size>("digitSizes");
}

void UINumberUVLabel::SetAlpha(float a) {
  Runtime::Get<SharedAlpha>().value = a;
}

void UINumberUVLabel::Step(float) {
  // Any value other than exactly 1 hides the children; there is no partial fade.
  for (SceneObject* child : Object().Children()) child->SetActive(Runtime::Get<SharedAlpha>().value == 1);
}

Rect UINumberUVLabel::CellAt(int index) const {
  const int columns = std::max(colCnt, 1), rows = std::max(rowCnt, 1);
  // Cells count from the top left, fractions from the bottom: in a 7 by 7 sheet, index 9 is column
  // 2 and the sixth row from the bottom.
  const Vec2 grid{columns, rows}, cell{index % columns, rows - 1 - index / columns};
  return {cell / grid, (cell + 1.f) / grid};
}

Vec2 UINumberUVLabel::SizeOf(int digit) const {
  return digit < std::ssize(size) ? size[digit] : Vec2{fontDefWidth};
}

void UINumberUVLabel::SetValue(int v, int type) {
  if (std::exchange(m_applied, std::pair(v, type)) == std::pair(v, type)) return;
  const int style = type >= 0 && type < typeCnt ? type : 0;
  // The flags count as 0 or 1. With both icons and prefixCnt 0, style 1 has its back icon in cell
  // 12, its digits in 13 to 22 and its front icon in 23.
  const int firstCell = prefixCnt + style * (IsUseBackIcon + kDigitCount + IsUseFrontIcon);
  const int cellOfZero = firstCell + IsUseBackIcon;

  std::vector<Quad> quads;
  float x = 0;
  if (IsUseBackIcon) {
    quads.push_back({x, CellAt(firstCell), backFontSize});
    x -= backFontDefWidthPrefix + fontDefWidth;
  }
  const std::vector<int> digits = DigitsOf(v);
  for (const int& digit : digits) {
    if (!quads.empty()) x -= Kerning(digit);
    quads.push_back({x, CellAt(cellOfZero + digit), SizeOf(digit)});
    // Compares addresses, since equal digits can repeat; `digit` must therefore stay a reference.
    // Without a front icon the last digit adds no advance, so x ends on its centre.
    if (&digit != &digits.back() || IsUseFrontIcon) x -= fontDefWidth + Kerning(digit);
  }
  if (IsUseFrontIcon) {
    x -= frontFontDefWidthPrefix;
    quads.push_back({x, CellAt(cellOfZero + kDigitCount), frontFontSize});
  }
  ShowQuads(quads);
  // With the default widths, 11 has its digits at 0 and -20, so the object moves to 10. Truncating
  // keeps it on a whole unit.
  if (!rightAlign) Object().position.x = std::trunc(-x / 2);
}

}  // namespace torqlet
