/*
 * Holds the steps that a relay race is built from, from parking a car to the final approach. The
 * functions keep no state of their own and work on the objects passed in. Track sections form a
 * ring, so the calculations on them wrap at the route count.
 */
#include "modes/relay/Relay.h"

#include <cmath>

#include "data/records/Car.h"
#include "engine/input/Input.h"
#include "game/race/BezierFollow.h"
#include "game/race/CarObject.h"
#include "game/race/RaceScene.h"
#include "game/race/TrackObject.h"
#include "game/race/TrafficLightsUI.h"
#include "modes/relay/FlagUI.h"
#include "player/util/Effects.h"
#include "ui/widgets/motion/TweenAnimations.h"

namespace torqlet {
namespace {

constexpr float kStartBannerSeconds = 2;

}  // namespace

void ParkRelayCar(CarObject& object, TrackObject& track, const std::shared_ptr<Car>& car, int routeNumber) {
  // The record outlives its time on one track object, so its skill and booster are cleared before
  // it is set down again.
  car->EndSkill();
  car->isBooster = false;
  object.Play(track, car, FindCarSprite(car->Data->IngameSpriteName), false, routeNumber);
}

void PlayStartSequence(TrafficLightsUI& lights, TweenAnimations& banner, Action go) {
  lights.Play(std::move(go));
  banner.Play(kStartBannerSeconds);
}

void HandOver(CarObject& finished, const Action& launchNext) {
  // Read first, so the dust marks where the car finished, whatever hiding and launching do to it.
  const Vec2 spot = finished.Object().WorldPosition();
  finished.Hide();
  launchNext();
  TQUtil::ShowTrackEffect(TrackEffectType::DustBoom, spot);
}

bool IsApproachToGoal(const TrackObject& track, int route, int goalRoute) {
  // With 8 sections and the goal in 0, section 7 qualifies, as (7 + 1) % 8 is 0.
  return (route + 1) % track.GetRouteCount() == goalRoute;
}

float ShareOfLap(const CarObject& object, const TrackObject& track, int goalRoute) {
  const auto sections = static_cast<float>(track.GetRouteCount());
  const float line = static_cast<float>(goalRoute) + TrackObject::kStartParam;
  // Adding a full lap keeps fmod from going negative: with 8 sections and the line at 2.5, a car
  // at 1.5 gives 7, so 7/8 of the lap.
  return std::fmod(object.BezierFollow().PlaceOnTrack() - line + sections, sections) / sections;
}

void BeginFinalApproach(FlagUI& flag) {
  Input::Instance().SetTouchEnabled(false);
  flag.Show();
}

}  // namespace torqlet
