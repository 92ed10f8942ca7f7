#pragma once

#include <functional>
#include <memory>

#include "framework/KWBehaviour.h"
#include "game/race/BezierCurve.h"

namespace torqlet {

class Car;
class TrackObject;

/// Drives its object round a track, one step a frame, at a speed that is fixed on entering each section. What a step
/// overshoots a section by is carried into the next, so lap times do not depend on where the steps fall. Any report
/// may stop or restart the follower.
class BezierFollow : public KWBehaviour {
  TQ_COMPONENT(BezierFollow, KWBehaviour);

 public:
  /// At the start of every section, before its speed is fixed: its corner resistance, then its number.
  std::function<void(float)> OnChangeTrackSection;
  std::function<void(int)> OnChangeRoute;
  /// Runs once, after the next step.
  Action OnChangePosition;
  /// The object has been put somewhere without driving there.
  Signal<> Jumped;

  /// Starts at that point with the next step, with no mileage.
  void Play(TrackObject& track, std::shared_ptr<Car> car, float tparam, int trackRoute);
  void Set(TrackObject& track, std::shared_ptr<Car> car);
  void Stop();
  /// Stands the object on that point of the track, facing along the road.
  void SetPosition(int routeNumber, float t);

  /// Reports each pass of that point with the count so far. Starting on the point is no pass.
  void SetGoalInAction(std::function<void(int)> action, int goalInRouteNumber, float goalInTparam);
  void ClearStopAction() { m_onGoalInAction = nullptr; }

  /// Drives on from the track's goal line of that index.
  void WarpFinishLine(int goalRouteIndex, Action onChangePosition);
  /// Skips the rest of the current section.
  void Dash(Action onChangePosition);
  bool isFinishRoute(int goalRouteIndex) const;

  int RouteNumber() const { return routeToGo; }
  /// The current section plus the share of it that lies behind.
  float PlaceOnTrack() const { return static_cast<float>(routeToGo) + tParam; }
  /// The sections driven since Play.
  float Mileage() const { return m_mileage; }

 protected:
  void Step(float seconds) override;
  void HandleDisabled() override { m_isOnSection = false; }

 private:
  void Drive(float seconds);
  void StartSection();
  void Advance(float seconds);
  void EndSection();
  void Place(const BezierCurve& curve, float t);
  int NextRoute() const;

  Ref<TrackObject> m_trackObj;
  std::shared_ptr<Car> m_car;

  int routeToGo = 0;
  float tParam = 0;
  float m_remain = 0;
  float m_mileage = 0;
  bool nextSectionAllowed = false;
  bool m_isOnSection = false;
  /// The object has yet to be put where the next section starts.
  bool m_isJumping = false;
  BezierCurve m_curve;
  /// In sections a second.
  float m_speed = 0;

  std::function<void(int)> m_onGoalInAction;
  int m_goalInRouteNumber = 0;
  float m_goalInTparam = 0;
  int m_goalInCount = 0;
  float m_preTparam = 0;
};

}  // namespace torqlet
