#pragma once

#include "engine/core/DateTime.h"
#include "ui/widgets/text/LabelDriver.h"

namespace torqlet {

/// Shows how many steps the game has run in a second of the device's time, averaged over a short while.
class FPSLabel : public LabelDriver {
  TQ_COMPONENT(FPSLabel, LabelDriver);

 protected:
  void HandleEnabled() override { StartCounting(); }
  void Step(float seconds) override;

 private:
  void StartCounting();

  /// The seconds between two readings.
  float frequency = 0.5f;
  int nbDecimal = 1;
  int frames = 0;
  DateTime m_since;
};

}  // namespace torqlet
