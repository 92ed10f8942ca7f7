#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class BezierRoute;
class Camera;
class Car;
class Sprite;
class StartingPointUI;
class Track;

/// A track as it lies in a scene. Its sections, goal lines and marked spots are read from the path "route" of its
/// picture (docs/race.md), so cars drive on the very curves that the road is drawn from.
class TrackObject : public KWBehaviour {
  TQ_COMPONENT(TrackObject, KWBehaviour);

 public:
  /// Cars start in the middle of a section; on the first one, that is where the start line lies.
  static constexpr float kStartParam = 0.5f;

  int ID = 0;
  /// For each goal line, the section that it lies on and where.
  std::vector<int> FinishLineIndexs;
  std::vector<float> FinishLineParams;
  Ref<torqlet::StartingPointUI> StartingPointUI;

  /// Measures the sections; needed before any car runs.
  void Init();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  int GetRouteCount() const { return static_cast<int>(routes.size()); }
  BezierRoute* Get(int index) const;
  float TotalDistance() const { return m_totalDistance; }
  int GetFinishLineRouteNumber(int i) const { return FinishLineIndexs.at(i); }
  float GetFinishLineRouteParam(int i) const { return FinishLineParams.at(i); }

  /// These are in the world.
  Vec2 StartPosition() const;
  std::vector<Vec2> PitPositions() const { return Spots("data-pits"); }
  std::optional<Vec2> LabelPosition() const;

  /// The player's record of this track; none for the tracks of the race modes.
  const std::shared_ptr<Track>& GetTrack();
  /// The car's lap gold over its lap time, skills aside; -1 without a car.
  float GetTrackGoldPerSecWithCar(const Car* car);

  /// Whether a car dropped at that point of the world goes onto the track.
  bool IsNearDistanceStartingPoint(const Camera* camera, Vec2 point) const;
  void SetStartingPointCount(int current, int free, int pay);

 protected:
  void HandleCreated() override;

 private:
  std::string RouteAttribute(const char* name) const;
  std::vector<Vec2> Spots(const char* attribute) const;
  void LayLine(SceneObject& line, int routeNumber, float t) const;

  Ref<Sprite> m_picture;
  /// Laid on the first goal line.
  Ref<SceneObject> m_finishLine;

  std::vector<Ref<BezierRoute>> routes;
  float m_totalDistance = 0;
  std::shared_ptr<Track> m_track;
};

}  // namespace torqlet
