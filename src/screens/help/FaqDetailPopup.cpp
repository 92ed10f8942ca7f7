/*
 * Copies the name, text and picture switch of the row into the template. Without popup data or a
 * row the template's content stays, and the base setup runs all the same.
 */
#include "screens/help/FaqDetailPopup.h"

#include "data/tables/FaqTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "game/widgets/ScreenArguments.h"

namespace torqlet {

TQ_BIND(FaqDetailPopup, m_titleLabel, m_textLabel, m_buffObject);

void FaqDetailPopup::SetPopupInfo(const PopupInfo& info) {
  if (const auto page = info.Data<FaqDetailPopupData>(); page && page->data) {
    m_titleLabel->SetText(page->data->name());
    m_textLabel->SetText(page->data->descript());
    m_buffObject->SetActive(page->data->ViewBuffObject);
  }
  Base::SetPopupInfo(info);
}

}  // namespace torqlet
