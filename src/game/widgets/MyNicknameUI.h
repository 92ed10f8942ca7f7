#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Label;

/// Writes the player's nickname into a label, which keeps its own text while there is none.
class MyNicknameUI : public Component {
  TQ_COMPONENT(MyNicknameUI, Component);

 protected:
  void HandleStart() override;

 private:
  Ref<Label> m_label;
};

}  // namespace torqlet
