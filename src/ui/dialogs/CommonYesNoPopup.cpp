/*
 * Puts the opener's texts into the popup and hides the cancel button for a notice.
 */
#include "ui/dialogs/CommonYesNoPopup.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"

namespace torqlet {

TQ_BIND(CommonYesNoPopup, m_titleLabel, m_descLabel, m_subDescLabel, m_cancelObject);

void CommonYesNoPopup::SetPopupInfo(const PopupInfo& info) {
  // Without data of this type the labels and the button stay as they were.
  if (const auto data = info.Data<CommonYesNoPopupData>()) {
    m_titleLabel->SetText(data->title);
    m_descLabel->SetText(data->desc);
    m_subDescLabel->SetText(data->subDesc);
    m_cancelObject->SetActive(!data->isNotice);
  }
  Base::SetPopupInfo(info);
}

}  // namespace torqlet
