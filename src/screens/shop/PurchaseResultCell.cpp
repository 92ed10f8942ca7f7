#include "screens/shop/PurchaseResultCell.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Display.h"

namespace torqlet {

TQ_BIND(PurchaseResultCell, m_iconSprite, m_valueLabel);

void PurchaseResultCell::Show(std::string_view icon, std::string_view value) {
  Util::SetUISpriteFileName(m_iconSprite, icon, true);
  Show(value);
}

void PurchaseResultCell::Show(std::string_view value) {
  SetActive(true);
  m_valueLabel->SetText(value);
}

}  // namespace torqlet
