#include "game/widgets/ScreenArguments.h"

#include "data/tables/FaqTable.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

void ShowFaqDetail(int faqID) {
  PopupUI::ShowPopup(PopupType::FaqDetailPopup, std::make_shared<FaqDetailPopupData>(FaqTable::GetData(faqID)));
}

}  // namespace torqlet
