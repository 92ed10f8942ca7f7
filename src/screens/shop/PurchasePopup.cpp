/*
 * Lets the player choose a count and buys that many boxes in one payment. HandleCreated ties the
 * counting button to the price and to the repeat sound, SetPopupInfo takes the row, and onClick
 * charges, grants, counts and closes. The price shown and the price charged both come from
 * TotalPrice.
 */
#include "screens/shop/PurchasePopup.h"

#include "data/records/Wealth.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "game/widgets/ScreenArguments.h"
#include "player/limits/ShopStorageManager.h"
#include "player/util/Icons.h"
#include "player/util/Popups.h"
#include "player/util/Rewards.h"
#include "screens/shop/Purchases.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/CountingButtonUI.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

constexpr std::string_view kRepeatSound = "click_plus";

}  // namespace

TQ_BIND(PurchasePopup, m_countingUI, m_button, m_nameLabel, m_descLabel, m_iconSprite, onClick);

void PurchasePopup::HandleCreated() {
  // Set before OnChange is connected, so it does not redraw the price; SetPopupInfo does that once
  // the row is known.
  m_countingUI->Set(1);
  m_countingUI->OnChange.Connect(*this, [this](int) { ShowTotalPrice(); });
  m_countingUI->OnPlayLoopSound.Connect(*this, [this] { SetLoopSound(true); });
  m_countingUI->OnStopLoopSound.Connect(*this, [this] { SetLoopSound(false); });
}

void PurchasePopup::SetPopupInfo(const PopupInfo& info) {
  if (const auto data = info.Data<PurchasePopupData>(); data && data->ShopData) {
    m_shopData = data->ShopData;
    m_iconSprite->SetImage(m_shopData->IconFileName);
    m_nameLabel->SetText(m_shopData->name());
    m_descLabel->SetKey(m_shopData->PurchasePopupDesc);
    ShowTotalPrice();
  }
  Base::SetPopupInfo(info);
}

void PurchasePopup::HandleDestroyed() {
  // The popup can go while the button is still held, and the looping sound would otherwise play
  // on.
  SetLoopSound(false);
  Base::HandleDestroyed();
}

// The price is widened before the multiplication: 100,000 times 30,000 is 3,000,000,000, more than
// a 32-bit int holds. The row must be set.
std::int64_t PurchasePopup::TotalPrice() const {
  return std::int64_t{m_shopData->Price} * m_countingUI->Count();
}

void PurchasePopup::ShowTotalPrice() {
  if (m_shopData) m_button->SetValue(Amount(TotalPrice()));
}

void PurchasePopup::SetLoopSound(bool playing) {
  // Stores the new state and returns if it equals the old one, so a repeated start does not
  // restart the loop and a stop without a sound does nothing.
  if (std::exchange(isPlayLoopSound, playing) == playing) return;
  if (playing) {
    SoundManager::instance().PlaySound(SoundType::effect, kRepeatSound, true);
  } else {
    SoundManager::instance().StopSound(SoundType::effect, kRepeatSound);
  }
}

void PurchasePopup::onClick() {
  if (!AcceptsChoice()) return;
  PlayClick();
  if (!m_shopData || !ShopStorageManager::Instance().Valid(m_shopData)) return;
  // Nothing is granted or counted unless the whole sum could be paid. Otherwise the player is
  // offered the shop, and this popup hides only once the callback has opened it.
  if (!Wealth::Instance().UseDiamond(TotalPrice())) {
    ShowPopup(PopupType::ShopInducePopup,
              std::make_shared<ShopInducePopupData>(TQUtil::GetLackWealthText(WealthType::Dia)), Guard([this] {
                TQUtil::ShowShopPopup(ShopTabMenu::Cash);
                HideUI();
              }));
    return;
  }
  ShowPurchaseResult(kTeamBadgeBoxTitle,
                     TQUtil::ReceiveRewardPool(m_shopData->RewardPoolData(), m_countingUI->Count()));
  // Counts as one purchase, however many boxes were bought.
  CountAgainstLimit(m_shopData);
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::DailyCount, "cash_teambadgebox");
  HideUI();
}

}  // namespace torqlet
