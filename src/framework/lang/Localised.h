#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

/// The base of a component that follows the language: when it starts, when it is enabled again, and on every change.
class Localised : public Component {
  TQ_COMPONENT(Localised, Component);

 public:
  virtual void OnChangeLang() = 0;

 protected:
  void HandleStart() override;
  void HandleEnabled() override;

 private:
  bool mStarted = false;
};

}  // namespace torqlet
