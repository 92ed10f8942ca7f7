/*
 * Puts the opener's text and button caption into the popup, and leaves both labels alone when the
 * info carries no such data.
 */
#include "ui/dialogs/WarningPopup.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"

namespace torqlet {

TQ_BIND(WarningPopup, m_descLabel, m_buttonLabel);

void WarningPopup::SetPopupInfo(const PopupInfo& info) {
  if (const auto data = info.Data<WarningPopupData>()) {
    m_descLabel->SetText(data->desc);
    m_buttonLabel->SetText(data->buttonText);
  }
  Base::SetPopupInfo(info);
}

}  // namespace torqlet
