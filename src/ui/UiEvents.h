#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"
#include "ui/popup/PopupData.h"

namespace torqlet {

/// How the UI shell calls into the folders above it.
struct UiEvents {
  static UiEvents& Instance() { return Runtime::Get<UiEvents>(); }

  /// A scene's UI root has started, with no idle timer running.
  Signal<> RootStarted;
  /// A press or the back key.
  Signal<> PlayerActed;
  /// The time given to UIManager::InvokeStandbyMode is up.
  Signal<> IdleTimedOut;
  /// Every kRunningSeconds of steps in the foreground, in whatever scenes they fall, so that a kill or a power cut,
  /// which nothing hears, loses no more than that of what the game saves as it plays. Also at the first step after the
  /// device's clock has moved that far from when it was last sent, or back before it, as a clock set on or back, or a
  /// stall, moves it: what is saved with the time is then never older than that interval of the clock either.
  Signal<> StillRunning;
  static constexpr float kRunningSeconds = 10;
  /// The steps since StillRunning was last sent, and the device's clock then.
  float runningSeconds = 0;
  DateTime runningSince = DateTime::MinValue();
  Signal<> EnteredBackground;
  Signal<> EnteredForeground;
  /// Tells whether the game was already in the background, where it has saved its times before.
  Signal<bool> Quitting;
  /// Every call of PopupUI::ShowPopup, also where no popup can open.
  Signal<const PopupInfo&> PopupRequested;

  /// Asks the main screen to close its drop-down menu; it sets the flag if the menu was open.
  Signal<bool&> MenuCloseRequested;

  bool CloseMenu() const {
    bool wasOpen = false;
    MenuCloseRequested.Emit(wasOpen);
    return wasOpen;
  }
};

}  // namespace torqlet
