#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Ref.h"
#include "player/wiring/PopupArguments.h"

namespace torqlet {

class PopupUI;

/// The openers of popups that have a rule about when they may show.
namespace TQUtil {

/// The only way to open the shop. While one is open this only asks it for the data's tab, drops `onDestroy` and
/// returns none.
Ref<PopupUI> ShowShopPopup(const std::shared_ptr<ShopPopupData>& data = {}, Action onDestroy = {});
Ref<PopupUI> ShowShopPopup(ShopTabMenu tab, Action onDestroy = {});
/// The open shop listens here.
Signal<ShopTabMenu>& ShopTabRequested();
Ref<PopupUI> ShopPopup();
/// Forgets the open shop.
void DestoryShopPopup();

/// Offers the offline earnings when any are due, in place of an offer that is still open.
void ShowOfflineRewardPopup();
/// Unlocks and announces the time attack, once, when the player has had three rare cars.
void ShowTimeAttackOpenPopup();
/// Shows what a gift or a purchase brought, every item of it: one thing in the reward popup, several in the list of
/// the purchase result. `desc` is the line that says where they came from.
void ShowGranted(std::string title, std::string desc, std::vector<RewardResult> granted, bool showParticles = true);
/// Where the cars and boxes among `gifts` that found no free slot wait; empty when none of them waits.
std::string WhereGiftsWait(const std::vector<RewardResult>& gifts);
/// PvP is not announced.
inline void ShowPvpOpenPopup() {}

}  // namespace TQUtil
}  // namespace torqlet
