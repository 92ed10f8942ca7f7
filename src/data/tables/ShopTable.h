#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Types.h"
#include "data/tables/RewardPoolTable.h"
#include "framework/tables/Table.h"

namespace torqlet {

enum class PopupType : std::int32_t;

TQ_ENUM(ShopMenuType, Gold, Diamond, Package, Other, Event, Gem, None);
TQ_ENUM(CellType, First, Second, None);
/// The period in which purchases are counted; Account is the whole saved game.
TQ_ENUM(PurchaseLimitType, Account, Day, Week, None);

/// An entry of the shop: its price, the pool it grants, its limit and its look.
struct ShopData : KWEntity {
  ShopMenuType type{};
  torqlet::CellType CellType{};
  PriceType priceType{};
  int Price = 0;
  float PriceIncreaseRate = 0;
  /// The team whose badges pay.
  int PriceTargetID = 0;
  /// The position on the package tab.
  int Index = 0;
  /// Shown only when longer than one character.
  std::string TagText;
  std::string InappIdAos;
  std::string InappIdIos;
  std::string IconFileName;
  int RewardPoolID = 0;
  float IconScale = 0;
  /// The video's placement, which also names the entry's cool-down.
  int AdId = 0;
  int AdIntervalSec = 0;
  std::string PurchasePopupDesc;
  torqlet::PurchaseLimitType PurchaseLimitType{};
  int PurchaseLimitValue = 0;
  PopupType ResultPopupType{};
  bool Renewal = false;
  std::string TemplateName;

  const std::string& InappID() const { return InappIdAos; }
  RewardPoolTable::RowPtr RewardPoolData() const { return RewardPoolTable::GetData(RewardPoolID); }

 protected:
  void setDatas(const JSONObject& data) override;
};

struct ShopTable : Table<ShopTable, ShopData> {
  static constexpr std::string_view tableName = "Shop";

  using Table::GetData;
  static Rows GetData(ShopMenuType type);
};

}  // namespace torqlet
