#pragma once

#include <cstdint>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;

/// Pays the gold earned while the player was away as soon as it shows, and offers the same again for a video.
class OfflineRewardPopup : public PopupUI {
  TQ_COMPONENT(OfflineRewardPopup, PopupUI);

 protected:
  void HandleStart() override;

 private:
  void onClickAD();

  Ref<Label> m_timeLabel, m_rewardLabel, m_offlineRewardFormulaLabel;
  std::int64_t m_rewardGold = 0;
};

}  // namespace torqlet
