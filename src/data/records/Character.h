#pragma once

#include <cstdint>

#include "data/records/Enchantable.h"
#include "data/tables/CharacterTable.h"

namespace torqlet {

/// A racer at an upgrade level. Its stats add to those of every car that it drives; without a row they are 0.
class Character : public Enchantable {
 public:
  Character(CharacterTable::RowPtr data, int enchantLevel);
  /// From its saved form, with a level below 0 or above the highest brought back to the nearest.
  explicit Character(const JSONObject& dict);

  CharacterTable::RowPtr Data;
  /// A saved value outside its range was brought back into it.
  bool isMended = false;
  float Speed = 0;
  float Cornering = 0;
  float Gear = 0;
  float Gold = 0;

  bool IsMax() const;

  /// The stats one level higher, or kNoNextLevel.
  float NextSpeed() const { return Next(&Character::SpeedAt); }
  float NextCornering() const { return Next(&Character::CorneringAt); }
  float NextGear() const { return Next(&Character::GearAt); }
  float NextGold() const { return Next(&Character::GoldAt); }

  /// The next level costs both; the badges are those of the racer's team. kNoNextLevel where the curve ends.
  std::int64_t EnchantGoldPrice() const;
  std::int64_t EnchantTeamBadgePrice() const;

  /// Raises the level if the curve goes on. The caller checks IsMax, and saves the racers.
  void OnEnchant();
  /// Brings the stats in line with the level.
  void calculates();

  JSONObject getSaveData() const;

 private:
  using Formula = float (Character::*)(const EnchantData&) const;

  float SpeedAt(const EnchantData& level) const;
  float CorneringAt(const EnchantData& level) const;
  float GearAt(const EnchantData& level) const;
  float GoldAt(const EnchantData& level) const;
  float Current(Formula stat) const;
  float Next(Formula stat) const;
};

}  // namespace torqlet
