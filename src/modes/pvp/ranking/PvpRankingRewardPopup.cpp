/*
 * Presents a weekly prize from one of two sources. A band passed in as popup data is received at
 * once and shown as rank 1. Otherwise the prize comes from the mailbox message and has to be
 * claimed: the rank appears immediately, but the prizes only once the claim is granted.
 */
#include "modes/pvp/ranking/PvpRankingRewardPopup.h"

#include <algorithm>

#include "data/tables/PvpRankingRewardTable.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Util.h"
#include "game/widgets/PlayerLevelUpCell.h"
#include "game/widgets/PoolEntries.h"
#include "modes/pvp/ranking/PvpRankUI.h"
#include "modes/pvp/ranking/PvpRankingRewardPopupData.h"
#include "net/Refusals.h"
#include "net/TQWWW.h"
#include "player/online/MessageManager.h"
#include "player/util/Rewards.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kSecondsBetweenPrizes = 0.2f;

// Passes a missing band on as a missing pool, so callers need a single null check.
RewardPoolTable::RowPtr PoolOf(const PvpRankingRewardTable::RowPtr& band) {
  return band ? RewardPoolTable::GetData(band->RewardPoolID) : nullptr;
}

}  // namespace

TQ_BIND(PvpRankingRewardPopup, m_imageTexture, m_myRankUI, m_rewardCells, m_grid, m_effectSprite,
        m_effectRotationObject, m_unclaimedObject);

void PvpRankingRewardPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("vs_result_win");
  // Popup data takes precedence: if its band has no pool, the mailbox is not tried instead.
  if (const auto data = info.Data<PvpRankingRewardPopupData>()) {
    if (const auto pool = PoolOf(data->PvpRankingRewardData)) {
      ShowRank(1, 0);
      TQUtil::ReceiveRewardPool(pool);
      ShowPrizes(*pool);
    }
  } else if (const auto message = MessageManager::Instance().PvpRewardMessage()) {
    Claim(message);
  }
  Base::SetPopupInfo(info);
}

void PvpRankingRewardPopup::Claim(const std::shared_ptr<Message>& message) {
  // The message carries the rank as the reward's ID and the number of ranked players as its value;
  // both are needed to find the band.
  const int rank = message->RewardResult.ID, rankedPlayers = message->RewardResult.Value;
  const auto pool = PoolOf(PvpRankingRewardTable::GetData(rank, rankedPlayers));
  // Leaves before the claim is sent, so a message without a known pool is not used up.
  if (!pool) return;

  // The message text is the score, and text that is not a number counts as 0.
  ShowRank(rank, ParseNumber<int>(message->text()).value_or(0));
  MessageManager::Instance().ClaimWeeklyPrize(
      message, pool->id, [popup = Ref(*this), pool](GiftClaims::Outcome outcome, const JSONObject& reply) {
        // The popup may have been closed before the reply came.
        if (!popup) return;
        if (outcome == GiftClaims::Outcome::Granted) return popup->ShowPrizes(*pool);
        if (outcome == GiftClaims::Outcome::Kept) {
          popup->m_unclaimedObject->SetText(KeptClaimText(reply, "GiftKept"));
          TQWWW::instance().WarnNot();
        } else if (reply.Has("success")) {
          // The server ended the claim, so the prize will not be here next time either.
          popup->m_unclaimedObject->SetText(ServerRefusalText(reply).value_or(LangPack::Get("PvpPrizeGone")));
        }
        // Reached by every outcome but a grant. If neither branch above set a text, the label
        // shows the one it already had.
        popup->m_unclaimedObject->SetActive(true);
      });
}

void PvpRankingRewardPopup::ShowRank(int rank, int score) {
  const bool hasMedal = rank <= kLastMedalRank;
  // Ranks 1 to 3 each have their own picture and all others share the fourth: rank 57 gives
  // min(57, 4) = 4.
  Util::SetUITexture(m_imageTexture.Get(), "PVP", Format("pvp_reward_cha_{0}", std::min(rank, kLastMedalRank + 1)));
  m_effectRotationObject->SetActive(hasMedal);
  m_effectSprite->color = Util::hexToColor(hasMedal ? "FCFF12FF" : "0ffffc");
  m_myRankUI->Show(rank, "", score);
}

void PvpRankingRewardPopup::ShowPrizes(const RewardPoolData& pool) {
  const auto prizes = EntriesOf(pool);
  // Prizes beyond the last cell are not shown, though they still belong to the pool.
  for (std::size_t i = 0; i < std::min(prizes.size(), m_rewardCells.size()); ++i) {
    // The last argument grows by 0.2 seconds per prize, so the third gets 0.4.
    m_rewardCells[i]->Show(prizes[i].RewardType, prizes[i].ID, prizes[i].Value,
                           static_cast<float>(i) * kSecondsBetweenPrizes);
  }
  m_grid->Reposition();
}

}  // namespace torqlet
