/*
 * Switches itself on and writes the given text into its label, if there is one.
 */
#include "game/widgets/StatGradeUI.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"

namespace torqlet {

TQ_BIND(StatGradeUI, m_textLabel);

void StatGradeUI::Show(std::string_view text) {
  SetActive(true);
  if (m_textLabel) m_textLabel->SetText(text);
}

}  // namespace torqlet
