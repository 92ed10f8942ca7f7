#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ShopTable.h"
#include "player/util/RewardResult.h"

namespace torqlet {

class AlignTools;
class Label;
class SceneObject;
class znUIButton;

// What the shop's pages and popups share. Nothing here needs the shop to be open.

inline constexpr std::string_view kTeamBadgeBoxTitle = "TEAM BADGE BOX";

/// The row's limit, and how much of it is used in the current period.
std::string PurchaseLimitText(const ShopTable::RowPtr& row);
/// Counts a paid purchase, if the row has a limit.
void CountAgainstLimit(const ShopTable::RowPtr& row);

/// Shows the ribbon with the row's tag, or hides it for a row without one.
void DrawTag(const ShopData& row, SceneObject& ribbon, Label& label, AlignTools& layout);
/// Leaves the button as it is while the store does not know the product.
void DrawStorePrice(const ShopData& row, znUIButton& button);

/// Grants the row's pool once and shows it in the reward popup.
void GrantWithRewardPopup(const ShopData& row);
void ShowPurchaseResult(std::string_view title, std::vector<RewardResult> results);

/// Grants a draw that has been paid for. Each car is revealed, and its information follows, as that of a new team if
/// the player had no Midnight racer before.
void GrantDraw(const ShopData& row, bool isBlue);

}  // namespace torqlet
