#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class CarObject;
class Skeleton;
class Track;

/// The finish line of a track of the main scene. It pays every car that crosses it for a lap of the selected track.
class WinningPost : public KWBehaviour {
  TQ_COMPONENT(WinningPost, KWBehaviour);

 public:
  /// Each car that a finish line pays for a lap, once paid. The run owns it, so a game started again in the same
  /// process starts with no listeners.
  static Signal<const CarObject&>& LapPaid();

 protected:
  void HandleTriggerEnter(SceneObject& other) override;

 private:
  void Pay(CarObject& object, const Track& track);
  void ShowBurst();

  std::vector<Ref<Skeleton>> m_effectSkeletons;
  std::size_t m_effectIndex = 0;
  /// The crossings since the commentator was last called.
  int m_count = 0;
};

}  // namespace torqlet
