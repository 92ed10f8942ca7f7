#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "framework/KWBehaviour.h"
#include "player/util/Effects.h"

namespace torqlet {

class TrackEffectObject;

/// Plays a scene's track effects with their sounds, from a pool that grows on demand; built from the template
/// "Race/TrackEffects". While the player has effects off, it shows only the mark of their own car.
class TrackEffectManger : public KWBehaviour, public TrackEffectPlayer {
  TQ_COMPONENT(TrackEffectManger, KWBehaviour);

 public:
  void Show(TrackEffectType type, CarObject& car) override;
  void Show(TrackEffectType type, Vec2 point) override;

 protected:
  void HandleCreated() override;
  void HandleStart() override;

 private:
  void OnChangeEffectEnabled();
  TrackEffectObject& Take(TrackEffectType type);

  /// By TrackEffectType.
  std::vector<Template> m_trackEffectObjectItems;
  std::vector<Ref<TrackEffectObject>> m_effects;
};

}  // namespace torqlet
