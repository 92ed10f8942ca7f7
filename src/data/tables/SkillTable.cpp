/*
 * Reads a skill row from JSON and turns its numbers into a description, for which SkillDescType
 * decides the arguments and SkillType the text.
 */
#include "data/tables/SkillTable.h"

#include "framework/lang/LangPack.h"
#include "framework/tables/Cells.h"

namespace torqlet {

void SkillData::setDatas(const JSONObject& data) {
  EffectCharacterIconFileName = data.GetString("EffectCharacterIconFileName");
  EffectFrameBGFileName = data.GetString("EffectFrameBGFileName");
  EffectFrameDecoFileName1 = data.GetString("EffectFrameDecoFileName1");
  EffectFrameDecoFileName2 = data.GetString("EffectFrameDecoFileName2");
  NameOutlineColor = data.GetString("NameOutlineColor");
  ViewAnimationRate = data.GetFloat("ViewAnimationRate");
  SkillType = Cells::Enum<torqlet::SkillType>(data, "SkillType");
  SkillBaseTriggerRate = data.GetFloat("SkillBaseTriggerRate");
  SkillBaseIncreaseValue = data.GetFloat("SkillBaseIncreaseValue");
  SkillBaseSkillCount = data.GetInt("SkillBaseSkillCount");
  SkillDescType = Cells::Enum<torqlet::SkillDescType>(data, "SkillDescType");
}

// The key comes from the skill type alone, so rows of one type share a text and differ in the
// numbers put into it.
std::string SkillData::Descript() const {
  constexpr int kBallPercent = 300;
  const std::string key = Format("Desc_{0}", SkillType);
  // Rates are stored as fractions and shown as percentages: 0.25 becomes 25.
  const float trigger = SkillBaseTriggerRate * 100;
  const float increase = SkillBaseIncreaseValue * 100;
  switch (SkillDescType) {
    case SkillDescType::Trigger:
      return LangPack::Format(key, trigger);
    case SkillDescType::Increase:
      return LangPack::Format(key, increase);
    case SkillDescType::TriggerIncrease:
      // This type shows the fixed 300 as its second number and ignores the row's
      // SkillBaseIncreaseValue.
      if (SkillType == SkillType::TransformationBall) return LangPack::Format(key, trigger, kBallPercent);
      return LangPack::Format(key, trigger, increase);
    // A row of type None has no description, and no text is looked up for it.
    default:
      return {};
  }
}

}  // namespace torqlet
