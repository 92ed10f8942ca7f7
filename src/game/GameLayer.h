#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/templates/Template.h"
#include "framework/UI_Singleton.h"
#include "game/GameScreen.h"

namespace torqlet {

class Car;
class CarObject;
class TrackObject;
struct SpriteInfo;

/// The controller of the main scene. Each time the scene starts it loads the saved game, puts the racing cars back on
/// the selected track and opens the opening popups. From then on it owns the cars on the track, and keeps the team
/// buffs, the slot gauge and the gold per second in step with them.
class GameLayer : public UI_Singleton<GameLayer> {
  TQ_COMPONENT(GameLayer, UI_Singleton<GameLayer>);

 public:
  /// What the cars on the track earn, skills aside.
  float GoldPerSec = 0;
  int PlayRareCarCount = 0;

  /// False, with nothing changed, when the track is full or there is none. The caller sets the car's status and redraws
  /// its slot, as it does after OutCar. Without `isSave` the car comes back from the saved racing set: it was counted
  /// as sent, and its team buffs were announced, when the player sent it, so neither happens again.
  bool PlayCar(const std::shared_ptr<Car>& car, bool isSave);
  /// Null when the car is not on the track.
  CarObject* OutCar(const std::shared_ptr<Car>& car);

  /// Shows that track with the saved racing cars; those beyond its slots stop racing. False when it shows already.
  bool EnterTrack(int id);
  /// Takes every car off the track, and leaves the saved racing set as it is.
  void ClearTrack();
  void InitTracks();
  TrackObject* SelectTrackObject() const;
  TrackObject* GetTrackObject(int id) const;
  static const SpriteInfo* GetCarSprite(std::string_view name);

  void UpdateTrackGoldPerSec();
  /// A team's buff is active while two different racers of it are on the track. Each that was not active before shows
  /// its banner and counts for the quests.
  void CheckTeamBuff() { CheckTeamBuff(true); }
  void updateTrackSlotCount();

  /// Checks for a box to drop now, and starts the wait for the next check again.
  void RefreshDropCarBox();
  void ChangeTrackSlot() { updateTrackSlotCount(); }

 protected:
  void HandleStart() override;

 private:
  std::vector<std::shared_ptr<Car>> RacingCars() const;
  void CheckTeamBuff(bool announce);
  void PlaySavedCars();
  void RestartDropLoop();

  std::vector<Ref<TrackObject>> m_trackObjects;
  Template m_carTemplateObject;
  Ref<SceneObject> m_carParent;
  /// Carries the gold-per-second label to the spot that each track keeps free for it.
  Ref<SceneObject> m_goldPerSecPlate;

  GameScreen m_screen{*this};
  Ref<TrackObject> m_selectTrackObject;
  std::vector<Ref<CarObject>> m_carObjects;
  int m_playCarCount = 0;
};

}  // namespace torqlet
