/*
 * Runs one reusable car object from placement to release. Play resets what the last use left
 * behind and either starts the follower or parks the car, and PlayBezierFollow later sends a
 * parked car on its relay leg. From then on the follower drives the logic: its section reports
 * start and end skills, its goal reports count laps, and its jumps clear the trail. Effects
 * attached to the car are kept in a list, so that ending a skill or hiding the car can take them
 * away.
 */
#include "game/race/CarObject.h"

#include <algorithm>
#include <utility>

#include "data/records/Car.h"
#include "data/records/Track.h"
#include "engine/animation/Trail.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Trigger.h"
#include "engine/widgets/Sprite.h"
#include "game/effects/TrackEffectObject.h"
#include "game/race/BezierFollow.h"
#include "game/race/LineSkills.h"
#include "game/race/TrackObject.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

/// Where a car waits for its first step, in the world.
constexpr Vec2 kOffTrack{100, 100};

/// A skill that starts at the start of a section and lasts for a number of them.
struct SectionSkill {
  SkillType type;
  // Whether the skill starts on a section with a corner resistance of 1 or more, or on one below
  // that.
  bool onStraight;
  TrackEffectType effect;
};

constexpr SectionSkill kSectionSkills[] = {
    {SkillType::SpeedUpStraight, true, TrackEffectType::CarFireBooster},
    {SkillType::ThunderStorm, true, TrackEffectType::ThunderStormEffect},
    {SkillType::SpeedUpCornering, false, TrackEffectType::MusicalNote},
    {SkillType::BlueFlame, false, TrackEffectType::BlueFlameEffect},
};

// Gives null for skills that are not counted in sections, which callers also use as the test for
// that.
const SectionSkill* FindSectionSkill(SkillType type) {
  const auto* found = std::ranges::find(kSectionSkills, type, &SectionSkill::type);
  return found == std::end(kSectionSkills) ? nullptr : found;
}

}  // namespace

TQ_BIND(CarObject, m_bezierFollow, m_trigger, m_trailRenderer, m_sprite, m_bottomTrans, m_centerTrans, m_ballSprite,
        OnChangeSpeedUp);

void CarObject::HandleCreated() {
  m_bezierFollow->OnChangeTrackSection = [this](float resistance) { OnChangeTrackSection(resistance); };
  // A jump must not look like driving: the trigger is told of it, and the trail is cleared so that
  // it draws no streak between the two places.
  m_bezierFollow->Jumped.Connect(*this, [this] {
    m_trigger->Jump();
    m_trailRenderer->Clear();
  });
}

BezierFollow& CarObject::BezierFollow() const {
  return *m_bezierFollow;
}

// The car and the track are stored before the trail is tinted and the surface is checked, since
// both read them. The driving flag is not cleared here but in Hide, so an object that has driven
// must be hidden before it can be parked for a new relay leg.
void CarObject::Play(TrackObject& track, std::shared_ptr<torqlet::Car> car, const SpriteInfo* sprite, bool isPlay,
                     int routeNumber) {
  HideEffects(false);
  Object().SetWorldPosition(kOffTrack);
  Object().rotation = 0;
  Status = CommonStatus::Play;
  m_car = std::move(car);
  m_trackObject = track;
  IsStart = true;
  HasDrivenLap = false;
  SetActive(true);

  if (sprite) m_sprite->SetImage(sprite->name);
  // Remembers the picture that EndSkill puts back after a transformation. It is read from the
  // sprite because the caller may have given none.
  m_preSprite = m_sprite->Image();
  SetSpriteColor(kWhite);
  TintTrail();

  // The object may have driven a relay leg before.
  m_goalRouteNumber.reset();
  // Goal and route reports belong to a relay leg. Left in place, they would go on firing for the
  // next car that uses this object.
  m_bezierFollow->ClearStopAction();
  m_bezierFollow->OnChangeRoute = nullptr;
  m_trigger->SetComponentEnabled(false);
  if (isPlay) {
    Follow(track, 0);
  } else {
    m_bezierFollow->Set(track, m_car);
    m_bezierFollow->SetPosition(routeNumber, TrackObject::kStartParam);
  }
  if (TQUser::Instance().Scene != Scene::TimeAttackGame) CheckElementalSkill();
  // The trail stays off while the car waits off the track. The follower's first step switches it
  // on through OnChangeSpeedUp, if the car has one.
  m_trailRenderer->SetComponentEnabled(false);
}

void CarObject::PlayBezierFollow(TrackObject& track, int goalCount, std::function<void(int)> onChangeRoute,
                                 int trackRoute, int trackRouteIndex) {
  m_goalCount = goalCount;
  m_goalRouteIndex = trackRouteIndex;
  m_goalRouteNumber = trackRoute;
  // A leg of one lap is on its last lap from the outset. With three laps the flag is raised by
  // OnGoalIn at count 3.
  FinishLap = goalCount < 2;
  // A car that is already driving only takes over the new numbers. Its position, its lap count and
  // its reports go on as they were.
  if (m_isPlayBezierFollow) return;

  Follow(track, trackRoute);
  m_bezierFollow->SetGoalInAction([this](int count) { OnGoalIn(count); }, trackRoute, TrackObject::kStartParam);
  m_bezierFollow->OnChangeRoute = std::move(onChangeRoute);
  CheckElementalSkill();
}

void CarObject::Follow(TrackObject& track, int routeNumber) {
  m_bezierFollow->Play(track, m_car, TrackObject::kStartParam, routeNumber);
  // Must come after Play, which clears this callback.
  m_bezierFollow->OnChangePosition = [this] { OnChangeSpeedUp(); };
  m_trigger->SetComponentEnabled(true);
  m_isPlayBezierFollow = true;
}

void CarObject::OnGoalIn(int count) {
  // The callback runs before FinishLap is raised, so at the last count it still sees the earlier
  // value.
  if (const auto report = OnGoalinCallback) report(count);
  if (count >= m_goalCount) FinishLap = true;
}

void CarObject::StopBezierFollow() {
  m_bezierFollow->Stop();
}

void CarObject::Hide() {
  // The car of a free object may be racing in another one by now.
  if (std::exchange(Status, CommonStatus::Cache) == CommonStatus::Play && m_car) {
    m_car->EndSkill();
    EndSkill(false);
  }
  SetActive(false);
  m_isPlayBezierFollow = false;
  StopBezierFollow();
}

void CarObject::DidStart() {
  IsStart = false;
  TintTrail();
  OnChangeSpeedUp();
  m_trailRenderer->Clear();
}

void CarObject::TintTrail() {
  if (!m_car) return;
  m_trailRenderer->startColor = m_car->Data->TrailColor;
  m_trailRenderer->endColor = m_car->Data->TrailColor.WithAlpha(0);
}

void CarObject::OnChangeSpeedUp() {
  if (m_car) m_trailRenderer->SetComponentEnabled(m_car->Data->TrailEnabled);
}

void CarObject::SetSpriteColor(Color color) {
  m_sprite->color = color;
}

void CarObject::CheckElementalSkill() {
  // Enemy cars never show this, and a car without a skill or a track has nothing to compare.
  if (!m_car || m_car->isEnemy || !m_car->Skill || !m_trackObject || !m_trackObject->GetTrack()) return;
  const Elemental surface = m_trackObject->GetTrack()->Data->Elemental;
  const SkillType type = m_car->Skill->SkillType;
  // Skill and surface must match as a pair: the ice skill on an earth track shows nothing.
  const bool onEarth = surface == Elemental::Earth && type == SkillType::SpeedUpEarthTrack;
  const bool onIce = surface == Elemental::Ice && type == SkillType::SpeedUpIceTrack;
  if (!onEarth && !onIce) return;
  AnnounceSkill(*m_car);
  TQUtil::ShowTrackEffect(onEarth ? TrackEffectType::SmokeEffect : TrackEffectType::CarIce, *this);
}

void CarObject::StartSkill() {
  // A refusal by ActiveSkill ends the call before anything is announced or shown. The code below
  // relies on its consent when it uses the skill without a further check.
  if (!m_car || !m_car->ActiveSkill()) return;
  AnnounceSkill(*m_car);

  const auto boostWith = [this](TrackEffectType effect) {
    m_car->isBooster = true;
    TQUtil::ShowTrackEffect(effect, *this);
  };
  switch (const SkillType type = m_car->Skill->SkillType) {
    case SkillType::Phoenix:
      boostWith(TrackEffectType::Phoenix);
      break;
    case SkillType::Dragon:
      boostWith(TrackEffectType::DragonEffect);
      break;
    case SkillType::SBooster:
      PlayEffect("skill_cat");
      boostWith(TrackEffectType::CarSBoosterEffect);
      break;
    case SkillType::Steal:
      PlayEffect("line_start_2");
      boostWith(TrackEffectType::SmokeEffect);
      break;
    case SkillType::CloneTechnique:
      TQUtil::ShowTrackEffect(TrackEffectType::CloneTechnique, *this);
      break;
    case SkillType::Dash:
      Dash();
      break;
    case SkillType::TransformationBall:
      TransformationBall();
      ShowHere(TrackEffectType::DustBoom);
      break;
    case SkillType::Warp:
      // The first effect marks the place the car leaves, so it must be shown before the warp.
      // WarpFinishLine shows a second one where the car arrives.
      ShowHere(TrackEffectType::WarpEffect);
      WarpFinishLine();
      break;
    default:
      // Section skills get only the booster flag here. Their effect is shown by
      // OnChangeTrackSection, which knows the table entry.
      if (FindSectionSkill(type)) m_car->isBooster = true;
  }
  OnChangeSpeedUp();
}

void CarObject::EndSkill(bool ignore) {
  if (m_car) m_car->isBooster = false;
  OnChangeSpeedUp();
  // Only a transformation leaves a different picture, so in other cases the sprite is not touched.
  if (m_sprite->Image() != m_preSprite) m_sprite->SetImage(m_preSprite);
  HideEffects(ignore);
}

// Runs before the follower fixes the speed for the section, so a booster flag set or cleared here
// is already in place when the speed is worked out.
void CarObject::OnChangeTrackSection(float cornerResistance) {
  if (!m_car || !m_car->Skill) return;
  const SkillType type = m_car->Skill->SkillType;
  const SectionSkill* sectionSkill = FindSectionSkill(type);
  if (m_car->isActiveSkill) {
    // Each new section uses up one count of a running section skill. Other skills are not ended
    // here, and no skill can start while one is active.
    if (sectionSkill && m_car->SkillCountDown()) EndSkill(true);
    return;
  }

  if (!m_car->Skill->CheckRate()) return;
  // A resistance of 1 or more counts as straight. At 1 a SpeedUpStraight may start, and at 0.8 a
  // SpeedUpCornering may.
  if (sectionSkill && sectionSkill->onStraight == (cornerResistance >= 1)) {
    StartSkill();
    TQUtil::ShowTrackEffect(sectionSkill->effect, *this);
  } else if (type == SkillType::Dash || type == SkillType::Steal) {
    StartSkill();
    ShowHere(TrackEffectType::DustBoom);
  }
}

void CarObject::WarpFinishLine() {
  // The follower calls back after a later step, when the car already stands at the goal line, so
  // the effect appears there.
  m_bezierFollow->WarpFinishLine(m_goalRouteIndex, [this] { ShowHere(TrackEffectType::WarpEffect); });
}

void CarObject::Dash() {
  // On a relay leg the goal is the leg's own section, otherwise the track's finish line. Skipping
  // that section would jump over the point where the lap is counted.
  const bool onGoalSection = m_goalRouteNumber ? m_bezierFollow->RouteNumber() == *m_goalRouteNumber
                                               : m_bezierFollow->isFinishRoute(m_goalRouteIndex);
  if (!onGoalSection) m_bezierFollow->Dash([this] { ShowHere(TrackEffectType::DustBoom); });
}

void CarObject::TransformationBall() {
  m_sprite->SetImage(m_ballSprite);
}

void CarObject::ShowHere(TrackEffectType effect) const {
  TQUtil::ShowTrackEffect(effect, Object().WorldPosition());
}

void CarObject::SetBottomObject(TrackEffectObject& effect) {
  Attach(effect, *m_bottomTrans);
}

void CarObject::SetCenterObject(TrackEffectObject& effect) {
  Attach(effect, *m_centerTrans);
}

void CarObject::Attach(TrackEffectObject& effect, SceneObject& anchor) {
  SceneObject& object = effect.Object();
  object.SetParent(anchor);
  // Position, rotation and scale are relative to the parent, so they are reset after the effect
  // has been hung on its anchor. Values from an earlier use would shift or distort it.
  object.position = {0, 0};
  object.rotation = 0;
  object.SetScale(1);
  m_trackEffectObjects.emplace_back(effect);
  // An effect that hides by itself leaves the list, so HideEffects will not hide it again once it
  // may serve elsewhere.
  effect.OnHide = Guard([this](TrackEffectObject& hidden) {
    std::erase_if(m_trackEffectObjects, [&hidden](const auto& each) { return each.Get() == &hidden; });
  });
}

void CarObject::HideEffects(bool keepMark) {
  // The list is taken out before the loop, because OnHide erases from the member and would upset a
  // loop over it. Effects that stay are put back one by one.
  for (const auto& effect : std::exchange(m_trackEffectObjects, {})) {
    if (keepMark && effect->Type == TrackEffectType::TimeAttackMyCar) {
      m_trackEffectObjects.push_back(effect);
    } else {
      effect->Hide(true);
    }
  }
}

}  // namespace torqlet
