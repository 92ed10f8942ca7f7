/*
 * Adds up the labels' widths and gaps, then places them from the edge that side picks.
 */
#include "ui/widgets/layout/znHorizontalLabelAlign.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(znHorizontalLabelAlign, side, m_labels, Margin);

void znHorizontalLabelAlign::Set() {
  float width = -Margin;
  // Widths 40 and 60 with Margin 10 make 110, so Center starts at -55.
  for (const auto& label : PartsOf(*this, m_labels)) width += label->Size().x + Margin;

  float x = side == Side::Left ? 0 : side == Side::Center ? -width / 2 : -width;
  for (const auto& label : m_labels) {
    label->Object().position.x = x - label->LocalRect().min.x;
    x += label->Size().x + Margin;
  }
}

}  // namespace torqlet
