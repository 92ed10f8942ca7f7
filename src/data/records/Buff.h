#pragma once

#include "data/records/Enchantable.h"
#include "data/tables/BuffTable.h"

namespace torqlet {

/// A permanent upgrade at a level. Its value always follows from the row and the level, never from a save.
class Buff : public Enchantable {
 public:
  /// A value was read in another form or out of its range, and brought to the nearest good one (see MendInt).
  bool isMended = false;
  Buff(BuffTable::RowPtr data, int enchantLevel);
  explicit Buff(const JSONObject& dict);

  BuffTable::RowPtr Data;
  float Value = 0;

  bool isMax() const { return Data && EnchantLevel >= Data->MaxEnchant; }

  /// In the row's currency, or kNoNextLevel.
  int GetEnchantPrice() const;
  /// Raises the level, saves the player's upgrades and tells the main screen. False when the level cannot rise.
  bool OnEnchant();
  void calculateValue();

  JSONObject getSaveData() const;
};

}  // namespace torqlet
