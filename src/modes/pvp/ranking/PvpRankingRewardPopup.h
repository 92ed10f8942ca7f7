#pragma once

#include <memory>
#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Grid;
class Label;
class PlayerLevelUpCell;
class PvpRankUI;
class Sprite;
class Texture;
struct Message;
struct RewardPoolData;

/// The player's rank in the week that has ended. It claims the mailbox's reward message, and pays and shows the prizes
/// only once the server has given that up: so they are paid once, and after a failed claim they are still to be had.
class PvpRankingRewardPopup : public PopupUI {
  TQ_COMPONENT(PvpRankingRewardPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void Claim(const std::shared_ptr<Message>& message);
  void ShowRank(int rank, int score);
  void ShowPrizes(const RewardPoolData& pool);

  Ref<Texture> m_imageTexture;
  Ref<PvpRankUI> m_myRankUI;
  std::vector<Ref<PlayerLevelUpCell>> m_rewardCells;
  Ref<Grid> m_grid;
  Ref<Sprite> m_effectSprite;
  Ref<SceneObject> m_effectRotationObject;
  Ref<Label> m_unclaimedObject;
};

}  // namespace torqlet
