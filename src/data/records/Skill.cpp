/*
 * Builds a skill from a table row, from plain numbers or from a saved object, and rolls its
 * trigger chance. For a saved skill the saved numbers count: "SkillID" restores the link to the
 * row but does not reload the row's values.
 */
#include "data/records/Skill.h"

#include <utility>

#include "data/SavedSlice.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "framework/util/Parsing.h"
#include "player/user/TQUser.h"

namespace torqlet {

Skill::Skill(SkillTable::RowPtr data) : Data(std::move(data)) {
  if (!Data) return;
  SkillType = Data->SkillType;
  Rate = Data->SkillBaseTriggerRate;
  IncreaseRate = Data->SkillBaseIncreaseValue;
  Count = Data->SkillBaseSkillCount;
}

Skill::Skill(torqlet::SkillType type, float rate, float increase, int count)
    : SkillType(type), Rate(rate), IncreaseRate(increase), Count(count) {}

// The two rates are stored as text and become 0 if they do not parse, whereas a missing "Count"
// throws.
Skill::Skill(const JSONObject& dict)
    : Skill(Util::Parse<torqlet::SkillType>(dict.GetString("SkillType")),
            ParseNumber<float>(dict.GetString("Rate")).value_or(0),
            ParseNumber<float>(dict.GetString("IncreaseRate")).value_or(0), RequireInt(dict, "Count")) {
  if (dict.Has("SkillID")) Data = SkillTable::GetData(RequireInt(dict, "SkillID"));
}

bool Skill::CheckRate() const {
  // A Rate of 0.3 rolls as 0.15 in a time attack. The field itself is left alone, so saving is
  // unaffected.
  const float rate = TQUser::Instance().Scene == Scene::TimeAttackGame ? Rate * 0.5f : Rate;
  return rate > Random::Value();
}

JSONObject Skill::getSaveData() const {
  JSONObject dict{{"SkillType", SkillType},
                  {"Rate", FormatValue(Rate)},
                  {"IncreaseRate", FormatValue(IncreaseRate)},
                  {"Count", Count}};
  if (Data) dict.Set("SkillID", Data->id);
  return dict;
}

}  // namespace torqlet
