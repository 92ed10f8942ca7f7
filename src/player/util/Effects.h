#pragma once

#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Lifetime.h"

namespace torqlet {

class CarObject;
struct SkillData;

TQ_ENUM(TrackEffectType, CarStart, CarFireDust, CarFireBooster, Phoenix, MusicalNote, DustBoom, CloneTechnique,
        CarEarthDust, CarIce, StrikeEffect, BallEffect, WarpEffect, SmokeEffect, CoinEffect, TemptationEffect,
        SmokeBoomEffect, NightMareSmokeEffectObject, TimeAttackMyCar, DragonEffect, BlueFlameEffect, ThunderStormEffect,
        CarSBoosterEffect, None);

/// What shows a skill's banner in a scene with a race.
class SkillEffectPlayer {
 public:
  virtual ~SkillEffectPlayer() = default;
  virtual void Show(const std::shared_ptr<const SkillData>& skill) = 0;
};

/// What plays effects on that scene's track: riding on a car, or staying at a point of the world.
class TrackEffectPlayer {
 public:
  virtual ~TrackEffectPlayer() = default;
  virtual void Show(TrackEffectType type, CarObject& car) = 0;
  virtual void Show(TrackEffectType type, Vec2 point) = 0;
};

namespace TQUtil {

/// The player serves until `owner` ends or another registers.
void SetSkillEffectManager(SkillEffectPlayer& player, const Lifetime& owner);
void SetTrackEffectManger(TrackEffectPlayer& player, const Lifetime& owner);

/// These do nothing while there is no player.
void ShowSkillEffect(const std::shared_ptr<const SkillData>& skill);
void ShowTrackEffect(TrackEffectType type, CarObject& car);
void ShowTrackEffect(TrackEffectType type, Vec2 point);

}  // namespace TQUtil
}  // namespace torqlet
