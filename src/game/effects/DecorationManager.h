#pragma once

#include "framework/UI_Singleton.h"

namespace torqlet {

class DecorationObject;

/// Sends the drone across the main scene at regular intervals.
class DecorationManager : public UI_Singleton<DecorationManager> {
  TQ_COMPONENT(DecorationManager, UI_Singleton<DecorationManager>);

 public:
  /// A drone that is still under way is left alone.
  void PlayDrone();
  bool IsDroneFlying() const;

 protected:
  void HandleStart() override;

 private:
  Ref<DecorationObject> m_droneObject;
};

}  // namespace torqlet
