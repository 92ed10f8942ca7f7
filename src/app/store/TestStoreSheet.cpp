/*
 * Fills the sheet from a shop row; the price comes ready as text, so the sheet shows the very
 * price the store listed.
 */
#include "app/store/TestStoreSheet.h"

#include "data/tables/ShopTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {

TQ_BIND(TestStoreSheet, m_icon, m_nameLabel, m_priceLabel);

void TestStoreSheet::Present(const ShopData& row, const std::string& price) {
  m_icon->SetImage(row.IconFileName);
  m_nameLabel->SetText(row.name());
  m_priceLabel->SetText(price);
}

}  // namespace torqlet
