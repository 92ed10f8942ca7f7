/*
 * Takes effects from a pool, puts them at a point or on a car, and plays the sound that belongs to
 * their type. Both Show overloads go through Take, which hands out an effect whose status is
 * Cache; the effect's own Show then marks it as in use, and its Hide gives it back.
 */
#include "game/effects/TrackEffectManger.h"

#include "engine/scene/Bind.h"
#include "game/Pool.h"
#include "game/effects/TrackEffectObject.h"
#include "game/race/CarObject.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

std::string_view SoundOf(TrackEffectType type) {
  switch (type) {
    using enum TrackEffectType;
    case CarFireBooster:
      return "skill_power";
    case Phoenix:
    case CarIce:
    case SmokeEffect:
      return "skill_buff";
    case MusicalNote:
      return "skill_speed";
    case DustBoom:
      return "skill_skiny";
    case CloneTechnique:
      return "skill_lai";
    case StrikeEffect:
      return "skill_big";
    case WarpEffect:
      return "skill_pierr";
    case TemptationEffect:
      return "skill_gold";
    case DragonEffect:
      return "skill_weggis";
    case BlueFlameEffect:
      return "skill_v";
    case ThunderStormEffect:
      return "skill_arasu";
    default:
      // A type without a sound gives an empty view, on which Sound plays nothing.
      return {};
  }
}

void Sound(TrackEffectType type) {
  if (const auto sound = SoundOf(type); !sound.empty()) PlayEffect(sound);
}

bool MayRide(TrackEffectType type) {
  return TQUser::Instance().EffectEnabled() || type == TrackEffectType::TimeAttackMyCar;
}

}  // namespace

TQ_BIND(TrackEffectManger, m_trackEffectObjectItems, OnChangeEffectEnabled);

// The scene's controller places cars as it starts, which may be before this does.
void TrackEffectManger::HandleCreated() {
  TQUtil::SetTrackEffectManger(*this, *this);
}

void TrackEffectManger::HandleStart() {
  // Leaves a free effect of each kind in the pool ahead of need, because Take alone does not mark
  // an effect as in use.
  for (int kind = 0; kind < std::ssize(m_trackEffectObjectItems); ++kind) Take(static_cast<TrackEffectType>(kind));
}

void TrackEffectManger::Show(TrackEffectType type, Vec2 point) {
  if (!TQUser::Instance().EffectEnabled()) return;
  TrackEffectObject& effect = Take(type);
  // In an earlier use the effect may have been given to a car, so it is put back under this object
  // before it gets its position.
  effect.Object().SetParent(Object());
  effect.Show(point);
  Sound(type);
}

void TrackEffectManger::Show(TrackEffectType type, CarObject& car) {
  if (!MayRide(type)) return;
  TrackEffectObject& effect = Take(type);
  if (effect.VAnchor == VAnchor::Center) {
    car.SetCenterObject(effect);
  } else {
    car.SetBottomObject(effect);
  }
  effect.Show();
  Sound(type);
}

void TrackEffectManger::OnChangeEffectEnabled() {
  for (const auto& effect : m_effects) {
    // Passing false lets OnHide run, so that whoever set it learns that the effect has ended
    // early.
    if (effect->status == CommonStatus::Play && !MayRide(effect->Type)) effect->Hide(false);
  }
}

TrackEffectObject& TrackEffectManger::Take(TrackEffectType type) {
  // The status stays Cache until the effect's own Show, so two calls for one type with no Show
  // between them can return the same effect.
  const auto isFree = [type](const TrackEffectObject& effect) {
    return effect.Type == type && effect.status == CommonStatus::Cache;
  };
  TrackEffectObject& effect =
      TakeFromPool(m_effects, m_trackEffectObjectItems.at(static_cast<std::size_t>(type)), Object(), isFree);
  effect.SetActive(false);
  return effect;
}

}  // namespace torqlet
