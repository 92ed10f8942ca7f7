/*
 * Opens the popups for the shop, granted rewards, the offline reward and the time attack opening.
 * The shop and offline reward popups are remembered in one OpenPopups taken from Runtime, so that
 * a later request can find the earlier popup. For the shop such a request becomes a tab signal,
 * and for the offline reward it replaces the popup.
 */
#include "player/util/Popups.h"

#include <algorithm>

#include "data/tables/CarTable.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "player/garage/StorageManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/util/Icons.h"
#include "player/wiring/BadgeManager.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"

namespace torqlet::TQUtil {
namespace {

/// As many as a relay deck holds.
constexpr int kRareCarsForTimeAttack = 3;

struct OpenPopups {
  Ref<PopupUI> shop;
  Ref<PopupUI> offlineReward;
  Signal<ShopTabMenu> shopTabRequested;
};

OpenPopups& Open() {
  return Runtime::Get<OpenPopups>();
}

}  // namespace

// With a shop already open this only asks it to change tab, and the empty result tells the caller
// that no popup was made. onDestroy belongs to a popup opened by this very call, so it is not kept
// in that case.
Ref<PopupUI> ShowShopPopup(const std::shared_ptr<ShopPopupData>& data, Action onDestroy) {
  if (Open().shop) {
    if (data) ShopTabRequested().Emit(data->TabMenu);
    return {};
  }
  const auto shop = PopupUI::ShowPopup(PopupType::ShopPopup, data);
  if (shop) shop->onDestoryCallback = std::move(onDestroy);
  // Stored even when no popup came back; the reference is then empty and the next call tries
  // again.
  Open().shop = shop;
  return shop;
}

Ref<PopupUI> ShowShopPopup(ShopTabMenu tab, Action onDestroy) {
  return ShowShopPopup(std::make_shared<ShopPopupData>(tab), std::move(onDestroy));
}

Signal<ShopTabMenu>& ShopTabRequested() {
  return Open().shopTabRequested;
}

Ref<PopupUI> ShopPopup() {
  return Open().shop;
}

// Once the reference is cleared, the next ShowShopPopup opens a new shop instead of sending a tab
// signal.
void DestoryShopPopup() {
  Open().shop = nullptr;
}

std::string WhereGiftsWait(const std::vector<RewardResult>& gifts) {
  const bool waits = std::ranges::any_of(gifts, [](const RewardResult& gift) {
    return gift.Value > 0 && StorageManager::Instance().Holds(gift.RewardType, gift.ID);
  });
  return waits ? LangPack::Get("GiftWaitsForSlot") : "";
}

void ShowGranted(std::string title, std::string desc, std::vector<RewardResult> granted, bool showParticles) {
  // Done first because the number left chooses the popup: 500 gold with 0 diamonds is a single
  // reward, and nothing left shows nothing.
  std::erase_if(granted, [](const RewardResult& result) { return result.Value <= 0; });
  if (granted.empty()) return;
  if (const std::string waits = WhereGiftsWait(granted); !waits.empty())
    desc = desc.empty() ? waits : desc + "\n" + waits;
  if (granted.size() > 1) {
    auto data = std::make_shared<PurchaseResultPopupData>(std::move(title), std::move(granted));
    data->desc = std::move(desc);
    PopupUI::ShowPopup(PopupType::PurchaseResultPopup, data);
    return;
  }
  // This refers into the list, which is still intact here: it is moved from only in the branch
  // above, which returns.
  const RewardResult& only = granted.front();
  std::shared_ptr<RewardPopupData> data;
  // A car with a row is handed over as that row; a car without one goes the general way, by type
  // and id.
  if (const auto car = only.RewardType == RewardType::Car ? CarTable::GetData(only.ID) : nullptr) {
    data = std::make_shared<RewardPopupData>(std::move(desc), car, only.Value);
  } else {
    data = std::make_shared<RewardPopupData>(std::move(desc), only.RewardType, only.ID, only.Value);
  }
  data->title = std::move(title);
  data->isViewParticle = showParticles;
  PopupUI::ShowPopup(PopupType::RewardPopup, data);
}

void ShowOfflineRewardPopup() {
  auto& user = TQUser::Instance();
  // The popup pays as it opens (OnOfflineReward), and until then the absence goes on.
  user.isOfflineOfferPending = user.IsOfflineRewardDue();
  // An absence too short to be paid is over: from now on the game is seen running.
  if (!user.isOfflineOfferPending) return user.SaveQuitTime();
  // An offer still open from before is hidden first, so that two do not stand at once.
  if (Open().offlineReward) Open().offlineReward->HideUI();
  Open().offlineReward = PopupUI::ShowPopup(PopupType::OfflineRewardPopup);
}

void ShowTimeAttackOpenPopup() {
  auto& preferences = Preferences::Instance();
  if (preferences.GetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY) != 0) return;
  if (RecordManager::Instance().GetCollectRareCarCount() < kRareCarsForTimeAttack) return;
  PlayEffect("lock_open");
  PopupUI::ShowPopup(PopupType::TimeAttackOpenPopup);
  // Saved so that later calls return at the first test; a call made with fewer than three rare
  // cars leaves it unset and the popup still to come.
  preferences.SetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY, 1);
  BadgeManager::RefreshBadges();
}

}  // namespace torqlet::TQUtil
