#pragma once

#include "engine/core/DateTime.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;

/// Counts down to the moment at which PvP closes for the end of the week.
class PvpResetTimeUI : public KWBehaviour {
  TQ_COMPONENT(PvpResetTimeUI, KWBehaviour);

 protected:
  void HandleStart() override;
  void Step(float seconds) override;

 private:
  Ref<Label> m_resetTimeLabel;
  /// In UTC, so that a change of the clocks before then does not shift it.
  DateTime m_resetDate;
};

}  // namespace torqlet
