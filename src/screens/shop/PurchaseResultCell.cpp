/*
 * Shows one result and makes its cell visible. The overload with an icon sets the sprite and then
 * calls the other, which leaves the icon as it is.
 */
#include "screens/shop/PurchaseResultCell.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Display.h"

namespace torqlet {

TQ_BIND(PurchaseResultCell, m_iconSprite, m_valueLabel, m_nameLabel);

void PurchaseResultCell::Show(std::string_view icon, std::string_view value, std::string_view name) {
  Util::SetUISpriteFileName(m_iconSprite, icon, true);
  Show(value, name);
}

void PurchaseResultCell::Show(std::string_view value, std::string_view name) {
  SetActive(true);
  m_valueLabel->SetText(value);
  m_nameLabel->SetText(name);
}

}  // namespace torqlet
