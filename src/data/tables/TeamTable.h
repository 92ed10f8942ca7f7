#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Types.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// A racing team: its art, its racers, and the bonus that they earn by racing together.
struct TeamData : KWEntity {
  std::string IconFileName;
  std::string IconFileNameLarge;
  std::string BadgeIconFileName;
  std::string BuffIconFileName;
  /// Hexadecimal digits for label markup, as written.
  std::string Color;
  torqlet::SkillType SkillType{};
  float BaseTeamBuffValue = 0;
  /// What each racing car beyond the second adds to the bonus.
  float AdditionalTeamBuffValue = 0;
  /// Scales the team-buff increase of the "Enchants" curve.
  float EnchantIncrementLevel = 0;
  int BaseEnchantPrice = 0;
  int IncrementEnchantPrice = 0;
  std::vector<int> TeamCharacterIDs;
  std::string Sound;
  /// Listed on the team upgrade screen.
  bool isUpgrade = false;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct TeamTable : Table<TeamTable, TeamData> {
  static constexpr std::string_view tableName = "Teams";

  static Rows GetUpgradeDatas();
};

}  // namespace torqlet
