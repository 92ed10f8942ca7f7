#pragma once

#include "data/tables/SkillTable.h"
#include "framework/base/Nullable.h"

namespace torqlet {

/// A skill with its numbers: a car's own, made from a row, or that of an active team buff.
class Skill : public Nullable {
 public:
  explicit Skill(SkillTable::RowPtr data);
  Skill(torqlet::SkillType type, float rate, float increase, int count);
  explicit Skill(const JSONObject& dict);

  torqlet::SkillType SkillType = torqlet::SkillType::None;
  /// The chance that a car's skill fires; the bonus of a team's.
  float Rate = 0;
  float IncreaseRate = 0;
  /// The steps that a started skill runs for.
  int Count = 0;
  /// None for a team's skill.
  SkillTable::RowPtr Data;

  /// Rolls the chance, which is halved in a time attack.
  bool CheckRate() const;

  JSONObject getSaveData() const;
};

}  // namespace torqlet
