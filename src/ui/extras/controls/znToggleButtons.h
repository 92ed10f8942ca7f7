#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "ui/extras/controls/Holders.h"

namespace torqlet {

class znToggleButtons;

/// A button of the znToggleButtons around it.
class znToggleButton : public znUISpriteButton {
  TQ_COMPONENT(znToggleButton, znUISpriteButton);

 public:
  int index = 0;

  void onClick();

 private:
  Ref<znToggleButtons> toggleButtons;
};

/// A group of buttons of which one is selected, as shown by its picture or its tint. At first none is.
class znToggleButtons : public Component {
  TQ_COMPONENT(znToggleButtons, Component);

 public:
  TQ_NESTED_ENUM(Type, SpriteFileChange, SpriteColorChange, None);

  Signal<int> changeCallback;

  /// Does nothing for the one selected already.
  void Select(int index);

 private:
  void SetSpriteFileNames(const std::vector<std::string>& names);

  Type type = Type::SpriteFileChange;
  std::vector<Ref<znToggleButton>> m_buttons;
  /// The plain picture and the selected one.
  std::array<std::string, 2> SpriteFileName{"btn_gray", "btn_yellow_m"};
  int m_selectIndex = -1;
};

}  // namespace torqlet
