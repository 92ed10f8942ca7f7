#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Ref.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

class PopupUI;

/// Opens the standby popup when the main scene has been left untouched for an hour. The timer belongs to each scene's
/// UI root; the time of the last action is kept here, so the hour runs on across scenes.
class StandbyModeManager : public ZN_Singleton<StandbyModeManager> {
 public:
  static constexpr double WAIT_HOUR = 1.0;

  /// Laps pay more while this holds.
  bool IsStandbyMode() const { return static_cast<bool>(m_popup); }

  /// The player has acted: the hour starts again.
  void Action();
  /// Arms a new UI root's timer with what is left of the hour, if anything.
  void ReloadInvoke();
  void ShowStandbyModePopup();

 private:
  DateTime m_lastActionTime;
  Ref<PopupUI> m_popup;
};

}  // namespace torqlet
