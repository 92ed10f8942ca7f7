#pragma once

#include <memory>
#include <string>

#include "data/records/Enchantable.h"
#include "data/records/Skill.h"
#include "data/tables/TeamTable.h"

namespace torqlet {

/// The bonus of one team, upgraded with its badges. It is active while enough of the team's cars race together, and
/// then holds a skill whose rate is the bonus.
class TeamBuff : public Enchantable {
 public:
  /// A value was read in another form or out of its range, and brought to the nearest good one (see MendInt).
  bool isMended = false;
  TeamBuff(TeamTable::RowPtr data, int enchant);
  explicit TeamBuff(const JSONObject& dict);

  int ID = 0;
  /// The bonus at this level for the fewest cars, as a fraction.
  float Value = 0;
  /// None while inactive.
  std::shared_ptr<const torqlet::Skill> Skill;
  TeamTable::RowPtr TeamData;

  bool IsMax() const;
  bool IsActive() const { return Skill != nullptr; }

  /// Takes the number of the team's cars racing together, and makes or drops the skill.
  void SetSkillData(int cnt);

  /// Both kNoNextLevel at the cap.
  int GetEnchantPrice() const;
  float GetEnchantNextValue() const;
  /// False when the level cannot rise. An active skill keeps its rate until the next SetSkillData.
  bool OnEnchant();
  void calculateValue();

  std::string GetDesc() const;
  std::string GetSubDesc() const;

  /// A PvP deck also carries the number of cars.
  JSONObject getSaveData(bool isCount = false) const;

 private:
  bool CanRise() const { return TeamData && NextEnchantData() && !IsMax(); }

  int m_count = 0;
};

}  // namespace torqlet
