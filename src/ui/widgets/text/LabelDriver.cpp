/*
 * Looks the label up through PartOf at each write, and drops the text when there is none.
 */
#include "ui/widgets/text/LabelDriver.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(LabelDriver);

Label* LabelDriver::TargetLabel() {
  return PartOf(*this, m_label);
}

void LabelDriver::Write(std::string_view text) {
  if (Label* label = TargetLabel()) label->SetText(text);
}

}  // namespace torqlet
