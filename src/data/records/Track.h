#pragma once

#include <optional>

#include "data/records/Enchantable.h"
#include "data/tables/TrackTable.h"

namespace torqlet {

/// The player's state of one track: how many cars may race on it, and what its two upgrades make a lap pay. The values
/// are sums of the steps taken, so they are saved beside the levels and outlive a change of the tables.
class Track : public Nullable {
 public:
  /// A value was read in another form or out of its range, and brought to the nearest good one (see MendInt).
  bool isMended = false;
  explicit Track(TrackTable::RowPtr data);
  explicit Track(const JSONObject& dict);

  /// The row's places and those won as rewards.
  int FreeTrackSlotCount = 0;
  /// The places bought with diamonds.
  int PayTrackSlotCount = 0;
  int GoldLevel = 0;
  int GoldValue = 0;
  int TeamBadgeLevel = 0;
  int TeamBadgeValue = 0;
  TrackTable::RowPtr Data;

  int TotalTrackSlotCount() const;
  bool ValidBuyTrackSlot(bool isFree) const;
  /// False at the cap. TrackManager::AddTrackSlot also saves.
  bool AddTrackSlot(bool isFree);

  bool IsMaxEnchantGold() const;
  bool IsMaxEnchantTeamBadge() const;
  /// In the row's currency; kNoNextLevel without a row.
  int GetEnchantGoldPrice() const;
  int GetEnchantTeamBadgePrice() const;
  /// kNoNextLevel at the cap and where the curve ends.
  float GetNextEnchantGoldValue() const;
  float GetNextEnchantTeamBadgeValue() const;
  /// Raise a level and save the tracks; false where the curve ends. The caller checks the cap, and pays.
  bool EnchantGold();
  bool EnchantTeamBadge();

  JSONObject getSaveData() const;

 private:
  /// Where one of the two upgrades keeps its numbers.
  struct Line;
  static const Line kGold, kTeamBadge;

  int Price(const Line& line) const;
  std::optional<int> NextValue(const Line& line) const;
  bool Enchant(const Line& line);
};

}  // namespace torqlet
