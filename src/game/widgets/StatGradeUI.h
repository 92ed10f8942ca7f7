#pragma once

#include <string_view>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;

/// The letters of the grade that a car with random stats has drawn.
class StatGradeUI : public KWBehaviour {
  TQ_COMPONENT(StatGradeUI, KWBehaviour);

 public:
  void Show(std::string_view text);
  void Hide() { SetActive(false); }

 private:
  Ref<Label> m_textLabel;
};

}  // namespace torqlet
