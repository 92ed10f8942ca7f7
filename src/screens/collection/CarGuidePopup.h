#pragma once

#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class CarGuideLayer;
class znToggleButtonsB;

/// The collection book: a page of the normal cars and one of the rare cars, with a dot on the tab of a page where a
/// reward waits.
class CarGuidePopup : public PopupUI {
  TQ_COMPONENT(CarGuidePopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void ShowPage(int index);

  Ref<znToggleButtonsB> m_menu;
  /// In the order of the tabs.
  std::vector<Ref<CarGuideLayer>> m_layers;
  Ref<SceneObject> BasicBadgeObject, RareBadgeObject;
};

}  // namespace torqlet
