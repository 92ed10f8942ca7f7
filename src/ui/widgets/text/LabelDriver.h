#pragma once

#include <string_view>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;

/// The base of the widgets that write into one label: `m_label`, or else the first on or below their object. Without
/// any they still run.
class LabelDriver : public KWBehaviour {
  TQ_COMPONENT(LabelDriver, KWBehaviour);

 public:
  Label* TargetLabel();

 protected:
  void Write(std::string_view text);

  Ref<Label> m_label;
};

}  // namespace torqlet
