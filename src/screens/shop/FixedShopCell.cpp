/*
 * Sells the draw of the row in ShopID for gems. HandleStart shows its price, and onClick charges
 * and grants only if the row exists and is priced in gems.
 */
#include "screens/shop/FixedShopCell.h"

#include "data/records/Wealth.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "player/garage/CarManager.h"
#include "screens/shop/Purchases.h"
#include "ui/AlertManager.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {

TQ_BIND(FixedShopCell, ShopID, m_button, onClick);

void FixedShopCell::HandleStart() {
  m_shopData = ShopTable::GetData(ShopID);
  if (m_shopData) m_button->SetValue(Amount(m_shopData->Price));
}

void FixedShopCell::onClick() {
  if (!m_shopData || m_shopData->priceType != PriceType::Gem) return;
  // No free slot ends the click without a message, before any gem is spent.
  if (CarManager::Instance().GetEmptySlot(GarageType::Rare, Config::CONST_NIGHTMARE_TEAM_ID, true, true) < 0) return;
  if (!Wealth::Instance().Use(WealthType::Gem, m_shopData->PriceTargetID, m_shopData->Price)) {
    return AlertManager::Show(AlertType::Warning, LangPack::Get("AlertWarningLackGem"));
  }
  // Of the rows that this cell can sell, only these two pass true.
  GrantDraw(*m_shopData, ShopID == Config::CONST_RANDOM_GEM_NIGHTMARE_GACHA_SHOP_ID ||
                             ShopID == Config::CONST_RANDOM_GEM_NIGHTMARE_GACHA_S_SHOP_ID);
}

}  // namespace torqlet
