/*
 * Passes requests for skill banners and track effects on to the player registered at that moment.
 * Skill and track players are registered separately, by interface type, and every Show call looks
 * its player up anew, so callers never hold one that has gone.
 */
#include "player/util/Effects.h"

#include "player/wiring/Registered.h"

namespace torqlet::TQUtil {

void SetSkillEffectManager(SkillEffectPlayer& player, const Lifetime& owner) {
  Registered<SkillEffectPlayer>::Set(player, owner);
}

void SetTrackEffectManger(TrackEffectPlayer& player, const Lifetime& owner) {
  Registered<TrackEffectPlayer>::Set(player, owner);
}

void ShowSkillEffect(const std::shared_ptr<const SkillData>& skill) {
  if (auto* player = Registered<SkillEffectPlayer>::Find()) player->Show(skill);
}

void ShowTrackEffect(TrackEffectType type, CarObject& car) {
  if (auto* player = Registered<TrackEffectPlayer>::Find()) player->Show(type, car);
}

void ShowTrackEffect(TrackEffectType type, Vec2 point) {
  if (auto* player = Registered<TrackEffectPlayer>::Find()) player->Show(type, point);
}

}  // namespace torqlet::TQUtil
