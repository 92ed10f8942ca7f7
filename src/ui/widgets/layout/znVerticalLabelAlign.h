#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class Label;

/// Stacks labels downward from its origin by their printed heights; give them a pivot at the top. They are all the
/// labels below it, unless the template lists `m_labels`.
class znVerticalLabelAlign : public Component {
  TQ_COMPONENT(znVerticalLabelAlign, Component);

 public:
  /// To be called after the texts have changed.
  void Set();

 private:
  std::vector<Ref<Label>> m_labels;
  float Margin = 0;
};

}  // namespace torqlet
