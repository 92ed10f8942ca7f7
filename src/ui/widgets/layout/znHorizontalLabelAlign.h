#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace torqlet {

class Label;

/// Puts labels side by side, each as wide as its widget; one without a size is as wide as its text. They are all the
/// labels below it, unless the template lists `m_labels`.
class znHorizontalLabelAlign : public Component {
  TQ_COMPONENT(znHorizontalLabelAlign, Component);

 public:
  /// Which point of the row lies at the origin.
  TQ_NESTED_ENUM(Side, Left, Center, Right);

  /// To be called after the texts have changed.
  void Set();

 private:
  Side side = Side::Left;
  std::vector<Ref<Label>> m_labels;
  float Margin = 0;
};

}  // namespace torqlet
