/*
 * Draws and sells one row that is paid in gold, diamonds or a watched video. Show takes the row,
 * Refresh redraws whatever depends on the cool-down and the purchase limit, and onClick picks the
 * way to pay. BuyWith charges first, then grants, counts and redraws; a video is granted and
 * counted in the callback of the advert; the badge box is left to its own popup. The redraw comes
 * last each time, because it reads the limit that was just counted.
 */
#include "screens/shop/OtherShopCell.h"

#include <cmath>

#include "app/adverts/AdvertisementManager.h"
#include "data/Numbers.h"
#include "data/records/Wealth.h"
#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Display.h"
#include "game/widgets/PoolEntries.h"
#include "game/widgets/ScreenArguments.h"
#include "player/limits/AdvertisementStorageManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/util/Icons.h"
#include "player/util/Rewards.h"
#include "player/wiring/PopupArguments.h"
#include "screens/shop/PurchasePopup.h"
#include "screens/shop/Purchases.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {
namespace {

constexpr std::int64_t kCarsOfFreeGold = 10;
constexpr int kLevelsPerBadgeDoubling = 10;

// A row without a pool, or with an empty one, gives a default result, so callers need no test of
// their own.
RewardResult FirstEntry(const ShopData& row) {
  const auto pool = row.RewardPoolData();
  return pool ? FirstEntryOf(*pool).value_or(RewardResult()) : RewardResult();
}

// Used for the description as well as for the grant, so both follow the same formula.
std::int64_t FreeGold() {
  return kCarsOfFreeGold * RecordManager::Instance().CarPurchasePrice();
}

// Twice the pool's value, doubled again for every full ten levels. A value of 5 gives 10 at level
// 9 and 2 * 5 * 2^2 = 40 at level 25.
int FreeBadges(int poolValue) {
  const float doubled =
      std::ldexp(2.f * static_cast<float>(poolValue), TQUser::Instance().Level() / kLevelsPerBadgeDoubling);
  return FloorToInt(doubled);
}

void GrantFreeGold() {
  const std::int64_t gold = FreeGold();
  Wealth::Instance().AddGold(gold);
  auto data = std::make_shared<RewardPopupData>(LangPack::Get("PurchaseCompleteDesc"), RewardType::Gold, 0, gold);
  data->title = LangPack::Get("PurchaseCompleteTitle");
  PopupUI::ShowPopup(PopupType::RewardPopup, data);
}

// The cool-down is tested again here and started before the grant, so a second call for the same
// advert grants nothing while it lasts.
void GrantVideoReward(const ShopData& row) {
  auto& coolDowns = AdvertisementStorageManager::Instance();
  if (!coolDowns.ValidAD(row.AdId)) return;
  coolDowns.WatchAd(row.AdId, row.AdIntervalSec);

  const RewardResult first = FirstEntry(row);
  if (row.id == Config::CONST_TEAM_BADGE_AD) {
    // ReceiveRewardPool is handed only what goes beyond the pool's own value: for 40 badges from a
    // pool value of 5 the extra is 35.
    const int extra = FreeBadges(first.Value) - first.Value;
    ShowPurchaseResult(kTeamBadgeBoxTitle, TQUtil::ReceiveRewardPool(row.RewardPoolData(), 1, extra));
  } else if (first.RewardType == RewardType::Gold) {
    GrantFreeGold();
  } else {
    GrantWithRewardPopup(row);
  }
}

}  // namespace

TQ_BIND(OtherShopCell, m_timerUI, LimitLabel, PriceObjcet);

void OtherShopCell::HandleStart() {
  m_timerUI->setTextType(TimerUI::TextType::MMSS);
  // When the countdown ends, the redraw brings back the price and enables the button if the limit
  // allows it.
  m_timerUI->setFinishedCallback([this] { Refresh(); });
}

void OtherShopCell::Show(ShopTable::RowPtr row) {
  // The row is moved into the base, so everything below has to read m_data.
  Base::Show(std::move(row));
  if (m_data && m_data->priceType == PriceType::AD) {
    // What a video pays grows with the player's progress, so the description states the computed
    // amount and not the one in the pool.
    const RewardResult first = FirstEntry(*m_data);
    if (first.RewardType == RewardType::Gold) {
      Util::SetUILabel(m_descLabel, LangPack::Format("ShopAdGoldDesc", FreeGold()));
    } else if (first.RewardType == RewardType::TeamBadge) {
      Util::SetUILabel(m_descLabel, LangPack::Format("ShopAdTeamBadgeDesc", FreeBadges(first.Value)));
    }
  }
  Refresh();
}

// Needs m_data; Refresh tests it before calling.
bool OtherShopCell::IsCoolingDown() const {
  return m_data->priceType == PriceType::AD && !AdvertisementStorageManager::Instance().ValidAD(m_data->AdId);
}

void OtherShopCell::Refresh() {
  if (!m_data) return;
  const bool isCoolingDown = IsCoolingDown();
  if (isCoolingDown) {
    // The timer gets the advert's id and not the cell, so it can ask for the end time without
    // touching the cell.
    m_timerUI->Follow([id = m_data->AdId] { return AdvertisementStorageManager::Instance().GetDateTime(id); });
  } else {
    m_timerUI->stopTimer();
  }
  m_timerUI->SetActive(isCoolingDown);
  PriceObjcet->SetActive(!isCoolingDown);

  const bool isLimited = m_data->PurchaseLimitType != PurchaseLimitType::None;
  LimitLabel->SetActive(isLimited);
  if (isLimited) LimitLabel->SetText(PurchaseLimitText(m_data));

  const bool isVideo = m_data->priceType == PriceType::AD;
  m_button->SetNormalSpriteName(isVideo ? "btn_yellow" : "btn_green");
  m_button->SetEnabled(!isCoolingDown && ShopStorageManager::Instance().Valid(m_data));
  m_button->SetIconSpriteName(TQUtil::GetPriceIcon(m_data->priceType));
  m_button->SetValue(isVideo ? Utf8::ToUpper(LangPack::Get("Free")) : Amount(m_data->Price));
}

// The limit may have been reached since the cell was drawn, in which case the click only redraws.
// Videos and the badge box leave early, as neither is paid through BuyWith.
void OtherShopCell::onClick() {
  if (!m_data || !ShopStorageManager::Instance().Valid(m_data)) return Refresh();
  if (m_data->priceType == PriceType::AD) return WatchVideo();
  if (m_data->id == Config::CONST_TEAM_BADGE_CASH) return OpenBadgeBoxPopup();

  PlayEffect("buy");
  // A purchase for diamonds is reported only if BuyWith succeeded; one for gold is not reported
  // here.
  if (m_data->priceType == PriceType::Gold) {
    BuyWith(WealthType::Gold);
  } else if (m_data->priceType == PriceType::Diamond && BuyWith(WealthType::Dia)) {
    if (m_data->id == Config::CONST_SUPER_RARE_BOX_SHOP_ID) AnalyticsManager::LogEvent("Larebox_buying");
    AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::DailyCount, "cash_superrarebox");
  }
}

void OtherShopCell::WatchVideo() {
  if (!Device::Instance().IsNetworkReachable())
    return AlertManager::Show(AlertType::Warning, LangPack::Get("WarningNetworkConnectDesc"));
  const Action redraw = Guard([this] { Refresh(); });
  // The cell may be gone when the video ends. The callback therefore holds the row itself, and
  // reaches the cell only through the guarded redraw.
  AdvertisementManager::Instance()->ShowRewardBasedVideo(m_data->AdId, [row = m_data, redraw](bool rewarded) {
    if (!rewarded) return;
    GrantVideoReward(*row);
    CountAgainstLimit(row);
    redraw();
  });
}

void OtherShopCell::OpenBadgeBoxPopup() {
  PlayClick();
  const auto popup = PopupUI::ShowPopup(PopupType::PurchasePopup, std::make_shared<PurchasePopupData>(m_data));
  // The popup charges and counts by itself, so all that is left for the cell is to redraw when it
  // goes.
  if (popup) popup->onDestoryCallback = Guard([this] { Refresh(); });
}

bool OtherShopCell::BuyWith(WealthType currency) {
  if (!Wealth::Instance().Use(currency, 0, m_data->Price)) {
    ShowShortage(currency, Guard([this] { Refresh(); }));
    return false;
  }
  GrantWithRewardPopup(*m_data);
  CountAgainstLimit(m_data);
  Refresh();
  return true;
}

}  // namespace torqlet
