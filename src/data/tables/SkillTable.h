#pragma once

#include <string>
#include <string_view>

#include "data/Types.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// Which numbers a skill's description shows.
TQ_ENUM(SkillDescType, Trigger, Increase, TriggerIncrease, None);

/// A skill that a car carries, and the banner shown when it fires.
struct SkillData : KWEntity {
  std::string EffectCharacterIconFileName;
  std::string EffectFrameBGFileName;
  std::string EffectFrameDecoFileName1;
  std::string EffectFrameDecoFileName2;
  std::string NameOutlineColor;
  /// The chance that the main scene shows the banner.
  float ViewAnimationRate = 0;
  torqlet::SkillType SkillType{};
  float SkillBaseTriggerRate = 0;
  float SkillBaseIncreaseValue = 0;
  int SkillBaseSkillCount = 0;
  torqlet::SkillDescType SkillDescType{};

  /// The text of the skill's type with this row's numbers, in the current language.
  std::string Descript() const;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct SkillTable : Table<SkillTable, SkillData> {
  static constexpr std::string_view tableName = "Skills";
};

}  // namespace torqlet
