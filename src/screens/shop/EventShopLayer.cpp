/*
 * Sells one kind of draw for badges, at a reduced price until the first one is bought. HandleStart
 * looks up the row, Refresh shows the price and the sale mark, and onClickNightmareGacha checks,
 * charges, grants and redraws. The count of draws kept in Preferences decides both the price and
 * the mark, so it has to be raised after the payment and before the redraw.
 */
#include "screens/shop/EventShopLayer.h"

#include "data/records/Wealth.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "game/widgets/ScreenArguments.h"
#include "player/garage/CarManager.h"
#include "screens/shop/Purchases.h"
#include "ui/AlertManager.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/lists/ScrollViewGrid.h"

namespace torqlet {
namespace {

constexpr float kFirstDrawShare = 0.1f;

int DrawsBought() {
  return Preferences::Instance().GetInt(Config::SAVE_PURCHASE_NIGHTMARE_GACHA_COUNT_KEY);
}

void ReportDraw() {
  AnalyticsManager::LogEvent("nightmare_gacha");
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::Daily, "nightmare_gacha_user");
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::DailyCount, "nightmare_gacha");
}

}  // namespace

TQ_BIND(EventShopLayer, m_nightmareGachaButton, m_saleObject, m_gird, onClickNightmareGacha, onClickInfo);

void EventShopLayer::HandleStart() {
  m_nightmareGachaShopData = ShopTable::GetData(Config::CONST_NIGHTMARE_SHOP_GACHA_ID);
  Refresh();
}

// Without a row the price is 0. The cast drops the fraction: a price of 55 gives 5.5 and costs 5
// on the first draw.
int EventShopLayer::getNightmarePrice() const {
  const int price = m_nightmareGachaShopData ? m_nightmareGachaShopData->Price : 0;
  return DrawsBought() > 0 ? price : static_cast<int>(static_cast<float>(price) * kFirstDrawShare);
}

void EventShopLayer::Refresh() {
  if (!m_nightmareGachaShopData) return;
  m_nightmareGachaButton->SetValue(Amount(getNightmarePrice()));
  m_saleObject->SetActive(DrawsBought() == 0);
}

void EventShopLayer::onClickNightmareGacha() {
  const auto& row = m_nightmareGachaShopData;
  if (!row || row->priceType != PriceType::TeamBadge) return;
  // A negative slot means that there is no room. This is tested before the payment, so a full
  // garage costs no badges.
  if (CarManager::Instance().GetEmptySlot(GarageType::Rare, Config::CONST_NIGHTMARE_TEAM_ID, true, false) < 0) {
    return AlertManager::Show(AlertType::Warning, LangPack::Get("AlertWarningRareGarageSlot"));
  }
  if (!Wealth::Instance().UseTeamBadge(row->PriceTargetID, getNightmarePrice())) {
    return ShowShortage(WealthType::TeamBadge, Guard([this] { Refresh(); }));
  }
  PlayEffect("buy");
  // The price was charged from the old count; from here on getNightmarePrice returns the full one.
  Preferences::Instance().SetInt(Config::SAVE_PURCHASE_NIGHTMARE_GACHA_COUNT_KEY, DrawsBought() + 1);
  GrantDraw(*row, true);
  Refresh();
  ReportDraw();
}

void EventShopLayer::onClickInfo() {
  PopupUI::ShowPopup(PopupType::StatGradeInfoPopup);
}

}  // namespace torqlet
