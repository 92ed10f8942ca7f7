#pragma once

#include <cstdint>

#include "data/Types.h"
#include "data/tables/EnchantTable.h"
#include "framework/base/Nullable.h"

namespace torqlet {

/// The answer for the price or the value of a next level that there is not.
inline constexpr int kNoNextLevel = -1;

/// The row of the "Enchants" curve one above `level`; without one the level cannot rise.
EnchantTable::RowPtr EnchantDataAfter(int level);

/// Counts one upgrade of the row `id` towards the quest and the achievements.
void ReportUpgrade(QuestType quest, AchievementType achievement, int id);

/// A record that is upgraded level by level along the "Enchants" curve. It neither pays for a level nor checks that it
/// was paid for.
class Enchantable : public Nullable {
 public:
  /// Setting it recomputes nothing.
  int EnchantLevel;

  EnchantTable::RowPtr CurrentEnchantData() const { return EnchantTable::GetData(EnchantLevel); }
  EnchantTable::RowPtr NextEnchantData() const { return EnchantDataAfter(EnchantLevel); }

 protected:
  explicit Enchantable(int level) : EnchantLevel(level) {}

  /// A column of the current row; 0 for a level that the curve lacks.
  template <class T>
  float CurrentTotal(T EnchantData::*column) const {
    const auto row = CurrentEnchantData();
    return row ? static_cast<float>((*row).*column) : 0;
  }

  /// Prices pass through single precision, which is exact below 2^24.
  static int RoundedPrice(std::int64_t price);
  int LinearPrice(int base, int increment) const { return RoundedPrice(base + std::int64_t{increment} * EnchantLevel); }
};

}  // namespace torqlet
