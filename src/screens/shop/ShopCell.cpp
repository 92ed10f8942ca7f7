/*
 * Fills the parts that shop cells have in common from one table row, and fills them again when the
 * language changes.
 */
#include "screens/shop/ShopCell.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Display.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {

TQ_BIND(ShopCell, m_iconSprite, m_nameLabel, m_descLabel, m_button, onClick, OnChangeLang);

void ShopCell::Show(ShopTable::RowPtr row) {
  m_data = std::move(row);
  // A null row is stored, but the cell keeps its former picture and texts.
  if (!m_data) return;
  Util::SetUISpriteFileName(m_iconSprite, m_data->IconFileName, true);
  if (m_iconSprite) m_iconSprite->Object().SetScale(m_data->IconScale);
  Util::SetUILabel(m_nameLabel, m_data->name());
  Util::SetUILabel(m_descLabel, m_data->descript());
}

}  // namespace torqlet
