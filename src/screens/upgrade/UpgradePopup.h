#pragma once

#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class TeamBadgeUI;
class UpgradeLayer;
class znToggleButtonsB;

/// The upgrade screen: a tab for each of racers, teams, parts and the other upgrades. Its opener switches touch off,
/// and the pages switch it on again.
class UpgradePopup : public PopupUI {
  TQ_COMPONENT(UpgradePopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;
  void HandleOrdersMoved() override;

 private:
  void ShowPage(int index);

  /// In the order of the tabs.
  std::vector<Ref<UpgradeLayer>> m_layers;
  Ref<znToggleButtonsB> m_menu;
  Ref<TeamBadgeUI> m_teamBadgeUI;
  std::vector<Ref<SceneObject>> m_decoSkeletons, m_scrollviews;
};

}  // namespace torqlet
