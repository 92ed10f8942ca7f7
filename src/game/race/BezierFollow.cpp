/*
 * Moves an object along the sections of a track by a parameter that runs from 0 to 1 in each of
 * them. Play or WarpFinishLine only marks a section as allowed; Drive then starts it, advances it
 * and ends it, and the next section starts with the following step. Reports go out in the middle
 * of this, so the flags are checked again after calls that may have stopped the follower.
 */
#include "game/race/BezierFollow.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "game/race/BezierRoute.h"
#include "game/race/TrackObject.h"

namespace torqlet {
namespace {

/// Lies before every point of a section, so that a section's first step can pass the goal.
constexpr float kBeforeSection = -1;

}  // namespace

TQ_BIND(BezierFollow);

void BezierFollow::Play(TrackObject& track, std::shared_ptr<Car> car, float tparam, int trackRoute) {
  Set(track, std::move(car));
  // Play drops a pending callback, so a caller that wants one must set it afterwards. The goal
  // action is left alone.
  OnChangePosition = nullptr;
  routeToGo = trackRoute;
  tParam = m_preTparam = tparam;
  m_mileage = 0;
  m_isOnSection = false;
  nextSectionAllowed = m_isJumping = true;
}

void BezierFollow::Set(TrackObject& track, std::shared_ptr<Car> car) {
  m_trackObj = track;
  m_car = std::move(car);
}

void BezierFollow::Stop() {
  nextSectionAllowed = m_isOnSection = false;
  // The car is released here, so code that runs after a report must check m_isOnSection before it
  // uses m_car.
  m_car = nullptr;
}

void BezierFollow::SetPosition(int routeNumber, float t) {
  const BezierRoute* route = m_trackObj ? m_trackObj->Get(routeNumber) : nullptr;
  if (!route) return;
  Place(route->WorldCurve(), t);
  Jumped.Emit();
}

void BezierFollow::SetGoalInAction(std::function<void(int)> action, int goalInRouteNumber, float goalInTparam) {
  m_onGoalInAction = std::move(action);
  m_goalInRouteNumber = goalInRouteNumber;
  m_goalInTparam = goalInTparam;
  m_goalInCount = 0;
}

void BezierFollow::WarpFinishLine(int goalRouteIndex, Action onChangePosition) {
  if (!m_trackObj) return;
  routeToGo = m_trackObj->GetFinishLineRouteNumber(goalRouteIndex);
  tParam = m_preTparam = m_trackObj->GetFinishLineRouteParam(goalRouteIndex);
  m_isOnSection = false;
  nextSectionAllowed = m_isJumping = true;
  // The step is taken at once, so the object stands at the goal line when this returns. The
  // callback is stored only afterwards and therefore waits for the next step that moves the
  // object.
  Drive(kStepSeconds);
  OnChangePosition = std::move(onChangePosition);
}

void BezierFollow::Dash(Action onChangePosition) {
  OnChangePosition = std::move(onChangePosition);
  // A parameter of 1 makes Drive skip Advance and end the section. The jump flag then places the
  // object at the start of the next one, and the skipped part adds no mileage.
  tParam = 1;
  m_isJumping = true;
}

bool BezierFollow::isFinishRoute(int goalRouteIndex) const {
  return m_trackObj && routeToGo == m_trackObj->GetFinishLineRouteNumber(goalRouteIndex);
}

void BezierFollow::Step(float seconds) {
  Drive(seconds);
}

void BezierFollow::Drive(float seconds) {
  if (nextSectionAllowed && m_trackObj && m_car) StartSection();
  if (m_isOnSection && tParam < 1) Advance(seconds);
  if (m_isOnSection && tParam >= 1) EndSection();
}

void BezierFollow::StartSection() {
  const BezierRoute* route = m_trackObj->Get(routeToGo);
  if (!route) return Stop();
  nextSectionAllowed = false;
  m_isOnSection = true;

  // Reports are called through copies, since one may replace itself.
  if (const auto report = OnChangeTrackSection) report(route->CornerResistance);
  if (const auto report = OnChangeRoute; report && m_isOnSection) report(routeToGo);
  // A stopped follower has no car left to take the speed from.
  if (!m_isOnSection) return;

  m_curve = route->WorldCurve();
  m_speed =
      m_car->isFixedStat() ? m_car->Speed() : m_car->GetBezierRouteSpeed(*route, m_trackObj->GetTrack().get(), false);
  // If a report has just called Dash, the parameter is 1 and the test stops before the exchange.
  // The jump flag then survives for the next section, where it is needed.
  if (tParam < 1 && std::exchange(m_isJumping, false)) SetPosition(routeToGo, tParam);
}

void BezierFollow::Advance(float seconds) {
  const float distance = seconds * m_speed;
  m_mileage += distance;
  // The step and the last overshoot are added together. From 0.95 with a distance of 0.1 the sum
  // is 1.05, so the parameter is held at 1 and 0.05 is carried; the next section's first step of
  // 0.1 then reaches 0.15. The mileage takes the distance alone, so the carried part is not
  // counted twice.
  tParam = tParam + distance + m_remain;
  m_remain = std::max(tParam - 1, 0.f);
  tParam = std::min(tParam, 1.f);

  // The car is shown where its overshoot has taken it; held at the section's end, it would stutter.
  if (m_remain > 0) {
    Place(m_trackObj->Get(NextRoute())->WorldCurve(), std::min(m_remain, 1.f));
  } else {
    Place(m_curve, tParam);
  }
  // The slot is emptied before the call, so the callback may store a new one.
  if (OnChangePosition) std::exchange(OnChangePosition, nullptr)();

  const float before = std::exchange(m_preTparam, tParam);
  // The interval excludes its start and includes its end, so a goal on the border between two
  // steps counts once. For a goal at 0.5, the step from 0.45 to 0.5 counts and the one from 0.5 to
  // 0.55 does not.
  if (m_onGoalInAction && routeToGo == m_goalInRouteNumber && before < m_goalInTparam && m_goalInTparam <= tParam) {
    const auto report = m_onGoalInAction;
    report(++m_goalInCount);
  }
}

void BezierFollow::EndSection() {
  routeToGo = NextRoute();
  tParam = 0;
  // With 0 here, a goal at parameter 0 would never lie beyond the earlier value and would be
  // missed.
  m_preTparam = kBeforeSection;
  m_isOnSection = false;
  nextSectionAllowed = true;
}

void BezierFollow::Place(const BezierCurve& curve, float t) {
  Object().SetWorldPosition(curve.At(t));
  Object().rotation = curve.RotationAt(t);
}

int BezierFollow::NextRoute() const {
  // The track is a loop: with 12 sections, 11 is followed by 0.
  return (routeToGo + 1) % m_trackObj->GetRouteCount();
}

}  // namespace torqlet
