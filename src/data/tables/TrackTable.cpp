/*
 * Copies a track's JSON row into its fields, converting the enum columns by name of their type,
 * and looks a track up by the team it belongs to.
 */
#include "data/tables/TrackTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void TrackData::setDatas(const JSONObject& data) {
  TrackResistanceIconName = data.GetString("TrackResistanceIconName");
  ImageFileName = data.GetString("ImageFileName");
  TeamID = data.GetInt("TeamID");
  // WealthType needs no namespace, unlike the two enums further down, because no field of this
  // class bears its name.
  UpgradeWealthType = Cells::Enum<WealthType>(data, "UpgradeWealthType");
  MaxGainGold = data.GetInt("MaxGainGold");
  MaxGainTeamBadge = data.GetInt("MaxGainTeamBadge");
  BaseGainGold = data.GetInt("BaseGainGold");
  BaseGainTeamBadge = data.GetInt("BaseGainTeamBadge");
  BaseGainTeamBadgeRate = data.GetFloat("BaseGainTeamBadgeRate");
  EnchantGoldLevel = data.GetFloat("EnchantGoldLevel");
  EnchantTeamBadgeLevel = data.GetFloat("EnchantTeamBadgeLevel");
  EnchantGoldBasePrice = data.GetInt("EnchantGoldBasePrice");
  EnchantGoldIncrementPrice = data.GetInt("EnchantGoldIncrementPrice");
  EnchantBadgeBasePrice = data.GetInt("EnchantBadgeBasePrice");
  EnchantBadgeIncrementPrice = data.GetInt("EnchantBadgeIncrementPrice");
  SlotPrice = data.GetInt("SlotPrice");
  UnlockLevel = data.GetInt("UnlockLevel");
  // Here the field and its enum share a name, and the field would be found first; the same holds
  // for Elemental below.
  TrackBuffType = Cells::Enum<torqlet::TrackBuffType>(data, "TrackBuffType");
  Elemental = Cells::Enum<torqlet::Elemental>(data, "Elemental");
  ElementalResistance = data.GetFloat("ElementalResistance");
  BaseSlotCount = data.GetInt("BaseSlotCount");
}

// A teamID of 0 is not refused: it matches a track that belongs to no team.
TrackTable::RowPtr TrackTable::GetDataWithTeamID(int teamID) {
  return Find([teamID](const TrackData& track) { return track.TeamID == teamID; });
}

}  // namespace torqlet
