#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class ScrollViewGrid;
struct PlayerLevelData;

/// Announces the level that the player has just reached, and lists the rewards that have been paid for it.
class PlayerLevelUPPopup : public PopupUI {
  TQ_COMPONENT(PlayerLevelUPPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void ListRewards(const PlayerLevelData& level);

  Ref<ScrollViewGrid> m_grid;
  Ref<Label> m_preLevelLabel, m_currentLevelLabel;
};

}  // namespace torqlet
