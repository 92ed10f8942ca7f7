#include "tools/gallery/Layout.h"

#include <fmt/format.h>

#include "engine/input/TouchArea.h"
#include "tools/drive/Selector.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

std::vector<std::string> LayoutProblems() {
  int closeButtons = 0;
  for (const Component* area : VisibleComponents(TouchArea::StaticType())) {
    if (area->Object().name == PopupUI::kCloseButtonName) ++closeButtons;
  }
  if (closeButtons <= 1) return {};
  return {fmt::format("{} close buttons show at once; only the top popup's should", closeButtons)};
}

}  // namespace torqlet
