#pragma once

#include <string>
#include <string_view>

#include "data/Types.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// Whose badges a lap pays: the track's team's, or those of a team drawn at random.
TQ_ENUM(TrackBuffType, TeamOnly, AllRandom);

/// A track of the main game: what a lap pays, its surface, and how its two upgrades grow and are priced.
struct TrackData : KWEntity {
  std::string TrackResistanceIconName;
  std::string ImageFileName;
  /// 0 for a track of no team.
  int TeamID = 0;
  WealthType UpgradeWealthType{};
  /// The tops of the two gauges.
  int MaxGainGold = 0;
  int MaxGainTeamBadge = 0;
  int BaseGainGold = 0;
  int BaseGainTeamBadge = 0;
  /// The chance that a lap pays badges.
  float BaseGainTeamBadgeRate = 0;
  /// These scale the steps of the "Enchants" curve.
  float EnchantGoldLevel = 0;
  float EnchantTeamBadgeLevel = 0;
  int EnchantGoldBasePrice = 0;
  int EnchantGoldIncrementPrice = 0;
  int EnchantBadgeBasePrice = 0;
  int EnchantBadgeIncrementPrice = 0;
  int SlotPrice = 0;
  int UnlockLevel = 0;
  torqlet::TrackBuffType TrackBuffType{};
  torqlet::Elemental Elemental{};
  /// The fraction of their speed that cars lose here.
  float ElementalResistance = 0;
  int BaseSlotCount = 0;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct TrackTable : Table<TrackTable, TrackData> {
  static constexpr std::string_view tableName = "Tracks";

  static RowPtr GetDataWithTeamID(int teamID);
};

}  // namespace torqlet
