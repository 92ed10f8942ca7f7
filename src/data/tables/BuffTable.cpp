/*
 * Fills a permanent upgrade from its table row, converting enum and flag columns through Cells and
 * copying the rest.
 */
#include "data/tables/BuffTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void BuffData::setDatas(const JSONObject& data) {
  SubDescKey = data.GetString("SubDescKey");
  // The namespace is spelled out because the member of the same name hides the type inside this
  // class.
  SkillType = Cells::Enum<torqlet::SkillType>(data, "SkillType");
  MaxValue = data.GetFloat("MaxValue");
  BaseValue = data.GetFloat("BaseValue");
  EnchantIncrementLevel = data.GetFloat("EnchantIncrementLevel");
  BaseEnchantPrice = data.GetInt("BaseEnchantPrice");
  IncrementEnchantPrice = data.GetInt("IncrementEnchantPrice");
  WealthType = Cells::Enum<torqlet::WealthType>(data, "WealthType");
  MaxEnchant = data.GetInt("MaxEnchant");
  IconFileName = data.GetString("IconFileName");
  ViewRate = data.GetInt("ViewRate");
  ViewFormat = data.GetString("ViewFormat");
  Operator = Cells::Enum<torqlet::Operator>(data, "Operator");
  UpgradeTab = Cells::Enum<torqlet::UpgradeTab>(data, "UpgradeTab");
  UsePurchase = Cells::Flag(data, "UsePurchase");
  // EnchantData here is the enum nested in BuffData, which names a price column of the curve.
  enchantData = Cells::Enum<EnchantData>(data, "EnchantData");
  Index = data.GetInt("Index");
}

}  // namespace torqlet
