#pragma once

#include "framework/UI_Singleton.h"

namespace torqlet {

class Skeleton;

/// The main scene's announcements that a speed-up or a quick merge has begun.
class StatusEffectManger : public UI_Singleton<StatusEffectManger> {
  TQ_COMPONENT(StatusEffectManger, UI_Singleton<StatusEffectManger>);

 public:
  /// Only while effects are on.
  void ShowSpeedUpEffect();
  /// Shows the banner for two seconds, which a further call does not prolong.
  void ShowQuickMergeStart();
  void HideQuickMergeStart();

 protected:
  void HandleCreated() override;

 private:
  Ref<Skeleton> m_speedUpSkeleton;
  Ref<SceneObject> m_quickMergeStartObject;
  bool isView = false;
};

}  // namespace torqlet
