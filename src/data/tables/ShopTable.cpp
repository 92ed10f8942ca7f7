/*
 * Copies a JSON row into a shop entry, column by column, and selects entries by menu type with a
 * predicate over the loaded rows.
 */
#include "data/tables/ShopTable.h"

#include <stdexcept>

#include "framework/tables/Cells.h"
#include "ui/popup/PopupType.h"

namespace torqlet {

void ShopData::setDatas(const JSONObject& data) {
  type = Cells::Enum<ShopMenuType>(data, "Type");
  // The namespace is spelled out because the field of the same name hides the enum inside the
  // class.
  CellType = Cells::Enum<torqlet::CellType>(data, "CellType");
  priceType = Cells::Enum<PriceType>(data, "PriceType");
  Price = data.GetInt("Price");
  PriceIncreaseRate = data.GetFloat("PriceIncreaseRate");
  PriceTargetID = data.GetInt("PriceTargetID");
  Index = data.GetInt("Index");
  TagText = data.GetString("TagText");
  if (!data.Has("TagText")) throw std::invalid_argument("The column TagText is missing");
  // Removes double quotes wherever they stand in the text, so `"HOT"` with its quotes becomes HOT.
  std::erase(TagText, '"');
  InappIdAos = data.GetString("InappIdAos");
  InappIdIos = data.GetString("InappIdIos");
  IconFileName = data.GetString("IconFileName");
  RewardPoolID = data.GetInt("RewardPoolID");
  IconScale = data.GetFloat("IconScale");
  AdId = data.GetInt("AdId");
  AdIntervalSec = data.GetInt("AdIntervalSec");
  PurchasePopupDesc = data.GetString("PurchasePopupDesc");
  PurchaseLimitType = Cells::Enum<torqlet::PurchaseLimitType>(data, "PurchaseLimitType");
  PurchaseLimitValue = data.GetInt("PurchaseLimitValue");
  ResultPopupType = Cells::Enum<PopupType>(data, "ResultPopupType");
  Renewal = Cells::Flag(data, "Renewal");
  TemplateName = data.GetString("TemplateName");
}

// This overload would hide the inherited GetData, which is why the class brings that in with a
// using declaration.
ShopTable::Rows ShopTable::GetData(ShopMenuType type) {
  return FindAll([type](const ShopData& entry) { return entry.type == type; });
}

}  // namespace torqlet
