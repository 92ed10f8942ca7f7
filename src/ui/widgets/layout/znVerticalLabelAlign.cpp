/*
 * Puts each label at a running y, which then drops by its printed height and Margin.
 */
#include "ui/widgets/layout/znVerticalLabelAlign.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(znVerticalLabelAlign, m_labels, Margin);

void znVerticalLabelAlign::Set() {
  float y = 0;
  for (const auto& label : PartsOf(*this, m_labels)) {
    label->Object().position.y = y;
    // Heights 20 and 30 with Margin 5 put the labels at 0 and -25.
    y -= label->PrintedSize().y + Margin;
  }
}

}  // namespace torqlet
