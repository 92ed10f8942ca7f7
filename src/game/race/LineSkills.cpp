/*
 * Decides what happens to a car's skill as the car crosses a line. An active skill is counted down
 * and perhaps ended; with none active, a chance check may start one. The race modes do this at the
 * start line, whereas in other scenes the start line can only start Warp and the finish line does
 * the rest. A skill that ends may yield a LapBonus, which the finish line returns for the payout
 * and the start line drops.
 */
#include "game/race/LineSkills.h"

#include "data/records/Car.h"
#include "engine/core/Random.h"
#include "game/race/CarObject.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kDustChance = 0.4f;
constexpr float kStrikeGoldBonus = 3;

bool StartsAtLine(SkillType type) {
  using enum SkillType;
  return type == Phoenix || type == CloneTechnique || type == TransformationBall || type == Dragon ||
         type == SBooster || type == Steal;
}

// IncreaseGold, Dash and Warp are counted down at a line although CountDownOrStart never starts
// them.
bool EndsAtLine(SkillType type) {
  using enum SkillType;
  return StartsAtLine(type) || type == IncreaseGold || type == Dash || type == Warp;
}

LapBonus CountDown(CarObject& object, Vec2 line) {
  const Skill& skill = *object.Car()->Skill;
  // The type is tested first, so a crossing leaves the count of any other skill untouched.
  if (!EndsAtLine(skill.SkillType) || !object.Car()->SkillCountDown()) return {};
  object.EndSkill(true);

  if (skill.SkillType == SkillType::CloneTechnique) {
    PlayEffect("skill_gold");
    return {skill.IncreaseRate, skill.IncreaseRate};
  }
  if (skill.SkillType == SkillType::TransformationBall) {
    // For this skill IncreaseRate is a chance, not a multiplier: at 0.3 about three endings in ten
    // are strikes. A strike's bonus of 3 then makes the gold factor 4 before any team rate.
    const bool isStrike = Random::Value() < skill.IncreaseRate;
    TQUtil::ShowTrackEffect(isStrike ? TrackEffectType::StrikeEffect : TrackEffectType::BallEffect, line);
    TQUtil::ShowTrackEffect(TrackEffectType::DustBoom, line);
    if (isStrike) return {.gold = kStrikeGoldBonus};
  }
  return {};
}

/// A skill that ends here does not start again on the same crossing.
LapBonus CountDownOrStart(CarObject& object, Vec2 line, bool mayStart) {
  const Car& car = *object.Car();
  if (car.isActiveSkill) return CountDown(object, line);
  if (mayStart && StartsAtLine(car.Skill->SkillType) && car.Skill->CheckRate()) object.StartSkill();
  return {};
}

// Time attack raises dust at every call; elsewhere effects must be on and the draw must fall below
// kDustChance.
void RaiseDust(Vec2 line) {
  const TQUser& user = TQUser::Instance();
  if (user.Scene != Scene::TimeAttackGame && !(user.EffectEnabled() && Random::Value() < kDustChance)) return;
  PlayEffect(Random::Value() < 0.5f ? "line_start" : "line_start_2");
  TQUtil::ShowTrackEffect(TrackEffectType::CarFireDust, line);
}

}  // namespace

void CrossStartLine(CarObject& object, Vec2 line) {
  const auto car = object.Car();
  if (car) RaiseDust(line);
  if (car && car->Skill) {
    const Scene scene = TQUser::Instance().Scene;
    if (scene == Scene::TimeAttackGame || scene == Scene::Pvp) {
      // FinishLap only stops a new skill from starting; one that is active is still counted down.
      CountDownOrStart(object, line, !object.FinishLap);
    } else if (car->Skill->SkillType == SkillType::Warp && !car->isActiveSkill && car->Skill->CheckRate()) {
      object.StartSkill();
    }
  }
  // Runs for an object without a car or skill too, so it must stay outside the checks above.
  object.DidStart();
}

LapBonus CrossFinishLine(CarObject& object, Vec2 line, bool paysLap) {
  const Car& car = *object.Car();
  if (!car.Skill) return {};
  // An idle IncreaseGold goes on to the code below, since it is drawn afresh at each crossing and
  // pays at once without being started.
  if (car.isActiveSkill || car.Skill->SkillType != SkillType::IncreaseGold) return CountDownOrStart(object, line, true);

  // `paysLap` comes first, so a crossing that pays nothing does not even make the chance check.
  if (!paysLap || !car.Skill->CheckRate()) return {};
  AnnounceSkill(car);
  TQUtil::ShowTrackEffect(TrackEffectType::CoinEffect, line);
  TQUtil::ShowTrackEffect(TrackEffectType::TemptationEffect, object);
  return {.gold = car.Skill->IncreaseRate};
}

// The car must have a skill: the pointer is followed without a check.
void AnnounceSkill(const Car& car) {
  if (!car.isEnemy && car.Skill->Data) TQUtil::ShowSkillEffect(car.Skill->Data);
}

}  // namespace torqlet
