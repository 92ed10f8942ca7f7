#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Label;
class ProgressBar;

/// A progress bar with its numbers, as "7/10". Either part may be missing.
class znUILabelProgressBar : public Component {
  TQ_COMPONENT(znUILabelProgressBar, Component);

 public:
  void ShowUI(float current, int max);

 private:
  Ref<Label> m_valueLabel;
  Ref<ProgressBar> m_progressBar;
};

}  // namespace torqlet
