/*
 * Keeps the row it shows, so that a tap can pass on its id; Show needs a row that is not null and
 * must come before any tap.
 */
#include "screens/help/FaqCell.h"

#include "data/tables/FaqTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "game/widgets/ScreenArguments.h"

namespace torqlet {

TQ_BIND(FaqCell, m_nameLabel, onClick);

void FaqCell::Show(std::shared_ptr<const FaqData> row) {
  m_faqData = std::move(row);
  m_nameLabel->SetText(m_faqData->name());
}

void FaqCell::onClick() {
  ShowFaqDetail(m_faqData->id);
}

}  // namespace torqlet
