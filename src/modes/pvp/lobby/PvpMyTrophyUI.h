#pragma once

#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;

/// The player's trophy score, which it follows from its start until it is first disabled.
class PvpMyTrophyUI : public KWBehaviour {
  TQ_COMPONENT(PvpMyTrophyUI, KWBehaviour);

 protected:
  void HandleStart() override;
  void HandleDisabled() override { m_isListening = false; }

 private:
  void Redraw();

  Ref<Label> m_label;
  bool m_isListening = true;
};

}  // namespace torqlet
