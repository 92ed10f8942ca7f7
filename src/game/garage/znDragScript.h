#pragma once

#include "framework/KWBehaviour.h"
#include "game/CommonStatus.h"

namespace torqlet {

/// Keeps its object under the held pointer, from Play until End.
class znDragScriptUpdate : public KWBehaviour {
  TQ_COMPONENT(znDragScriptUpdate, KWBehaviour);

 public:
  void Play();
  void End() { mStatus = CommonStatus::Cache; }
  /// Catches up with the pointer now, held or not.
  void Follow();

 protected:
  void Step(float seconds) override;

 private:
  CommonStatus mStatus = CommonStatus::Cache;
};

/// Carries its object along with the pointer, by the point at which it was grabbed.
class znDragScript : public KWBehaviour {
  TQ_COMPONENT(znDragScript, KWBehaviour);

 public:
  /// Runs until the pointer is released.
  Routine OnDrag();
};

}  // namespace torqlet
