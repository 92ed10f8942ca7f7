#pragma once

#include <string>
#include <string_view>

#include "data/Types.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// A permanent upgrade: the effect it improves, how it grows and is priced, and how the upgrade screens show it.
struct BuffData : KWEntity {
  /// The price columns of "Enchants".
  TQ_NESTED_ENUM(EnchantData, OtherBuffEnchantPrice, PartsBuffEnchantDiaPrice, None);

  std::string SubDescKey;
  torqlet::SkillType SkillType{};
  /// The top of the gauge.
  float MaxValue = 0;
  float BaseValue = 0;
  /// Scales the increase of the "Enchants" curve.
  float EnchantIncrementLevel = 0;
  int BaseEnchantPrice = 0;
  /// Negative when the price follows the column `enchantData` of the curve instead.
  int IncrementEnchantPrice = 0;
  torqlet::WealthType WealthType{};
  int MaxEnchant = 0;
  std::string IconFileName;
  /// The value is shown multiplied by ViewRate, in ViewFormat.
  int ViewRate = 0;
  std::string ViewFormat;
  torqlet::Operator Operator{};
  torqlet::UpgradeTab UpgradeTab{};
  /// The upgrade does nothing until its first level is bought.
  bool UsePurchase = false;
  EnchantData enchantData{};
  int Index = 0;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct BuffTable : Table<BuffTable, BuffData> {
  static constexpr std::string_view tableName = "Buffs";
};

}  // namespace torqlet
