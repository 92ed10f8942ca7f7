#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/KWBehaviour.h"
#include "game/CommonStatus.h"
#include "player/util/Effects.h"

namespace torqlet {

class BezierFollow;
class Car;
class Sprite;
class TrackEffectObject;
class TrackObject;
class Trail;
class Trigger;
struct SpriteInfo;

/// One car on a track, built from the template "Race/Car": its picture, its trail, the effects that ride on it, and the
/// carrying out of its racer's skill. It crosses lines only while it drives, so a parked car can be moved freely.
class CarObject : public KWBehaviour {
  TQ_COMPONENT(CarObject, KWBehaviour);

 public:
  CommonStatus Status = CommonStatus::Cache;
  /// It has not crossed the start line since it was placed.
  bool IsStart = false;
  /// It has crossed the start line again since it was placed, and so driven a whole lap: only then does the finish line
  /// pay it, which on some tracks lies a few sections after the start line.
  bool HasDrivenLap = false;
  /// Its relay leg starts no more skills at the start line.
  bool FinishLap = false;
  /// Gets the laps done in the current relay leg.
  std::function<void(int)> OnGoalinCallback;

  /// The car stays readable after Hide.
  const std::shared_ptr<torqlet::Car>& Car() const { return m_car; }
  torqlet::BezierFollow& BezierFollow() const;

  /// Sends the car off from the start line, or parks it in the middle of section `routeNumber`. Without a sprite the
  /// picture stays as it is.
  void Play(TrackObject& track, std::shared_ptr<torqlet::Car> car, const SpriteInfo* sprite, bool isPlay,
            int routeNumber);
  /// Sends a parked car on a relay leg of `goalCount` laps, which start and end in the middle of section `trackRoute`.
  /// It goes on circling until it is stopped.
  void PlayBezierFollow(TrackObject& track, int goalCount, std::function<void(int)> onChangeRoute, int trackRoute,
                        int trackRouteIndex);
  void StopBezierFollow();
  /// Frees the object, and ends the car's skill.
  void Hide();
  void DidStart();

  /// Does nothing without a skill, or while it runs.
  void StartSkill();
  /// Takes back what the skill did. With `ignore`, the mark of the player's own car stays.
  void EndSkill(bool ignore);
  /// Shows that the track's surface suits the racer, if it does.
  void CheckElementalSkill();
  void WarpFinishLine();
  /// Never skips the section on which the car's laps end.
  void Dash();
  void TransformationBall();

  void OnChangeSpeedUp();
  void SetSpriteColor(Color color);
  void SetBottomObject(TrackEffectObject& effect);
  void SetCenterObject(TrackEffectObject& effect);

 protected:
  void HandleCreated() override;

 private:
  void Follow(TrackObject& track, int routeNumber);
  void OnGoalIn(int count);
  void TintTrail();
  void ShowHere(TrackEffectType effect) const;
  void OnChangeTrackSection(float cornerResistance);
  void Attach(TrackEffectObject& effect, SceneObject& anchor);
  void HideEffects(bool keepMark);

  Ref<torqlet::BezierFollow> m_bezierFollow;
  Ref<Trigger> m_trigger;
  Ref<Trail> m_trailRenderer;
  Ref<Sprite> m_sprite;
  Ref<SceneObject> m_bottomTrans, m_centerTrans;
  std::string m_ballSprite;

  std::shared_ptr<torqlet::Car> m_car;
  Ref<TrackObject> m_trackObject;
  std::string m_preSprite;
  std::vector<Ref<TrackEffectObject>> m_trackEffectObjects;
  bool m_isPlayBezierFollow = false;
  int m_goalRouteIndex = 0;
  /// Only on a relay leg.
  std::optional<int> m_goalRouteNumber;
  int m_goalCount = 0;
};

}  // namespace torqlet
