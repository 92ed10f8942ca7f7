#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/KWBehaviour.h"
#include "game/CommonStatus.h"
#include "player/util/Effects.h"

namespace torqlet {

class Particles;
class Skeleton;
class Tween;

TQ_ENUM(VAnchor, Top, Center, Bottom);

/// One pooled effect on the track. It ends by itself with its particles or with an animation that does not loop; any
/// other shows until the car that it rides on drops it.
class TrackEffectObject : public KWBehaviour {
  TQ_COMPONENT(TrackEffectObject, KWBehaviour);

 public:
  CommonStatus status = CommonStatus::Cache;
  TrackEffectType Type = TrackEffectType::None;
  /// On a car, `Center` is drawn over it and anything else under it.
  torqlet::VAnchor VAnchor = torqlet::VAnchor::Bottom;
  std::function<void(TrackEffectObject&)> OnHide;

  void Show();
  void Show(Vec2 point);
  /// With `clear`, OnHide is not told.
  void Hide(bool clear);

 protected:
  void HandleCreated() override;

 private:
  Ref<Skeleton> m_skeleton;
  std::string m_animationName = "animation";
  bool SkeletonLoop = false;
  std::vector<Ref<Tween>> m_tweeners;
  Ref<Particles> m_particle;
};

}  // namespace torqlet
