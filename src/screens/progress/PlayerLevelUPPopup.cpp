/*
 * Announces the user's current level and lists its rewards, each cell with a delay of its own.
 * SetPopupInfo reads the level from the user, so it must already have been raised when the popup
 * opens. ListRewards only displays the rewards of the level's row; it pays nothing.
 */
#include "screens/progress/PlayerLevelUPPopup.h"

#include "data/tables/PlayerLevelTable.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "game/widgets/PlayerLevelUpCell.h"
#include "game/widgets/PoolEntries.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/lists/ScrollViewGrid.h"

namespace torqlet {
namespace {

constexpr float kFirstDelay = 0.2f;
constexpr float kDelayStep = 0.1f;
constexpr int kCrowdedCount = 4;
constexpr float kCrowdedScale = 0.8f;

}  // namespace

TQ_BIND(PlayerLevelUPPopup, m_grid, m_preLevelLabel, m_currentLevelLabel);

void PlayerLevelUPPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("levelup");
  PlayEffect("get");
  const int level = TQUser::Instance().Level();
  AnalyticsManager::LogEvent(Format("player_level_{0}", level));
  m_preLevelLabel->SetText(Amount(level - 1));
  m_currentLevelLabel->SetText(Amount(level));
  // A level without a row still shows its two numbers, but no rewards.
  if (const auto row = PlayerLevelTable::GetData(level)) ListRewards(*row);
  Base::SetPopupInfo(info);
}

void PlayerLevelUPPopup::ListRewards(const PlayerLevelData& level) {
  int count = 0;
  const auto add = [&](const RewardResult& reward, int beat) {
    const float delay = kFirstDelay + kDelayStep * static_cast<float>(beat);
    m_grid->Create<PlayerLevelUpCell>(1).front()->Show(reward.RewardType, reward.ID, reward.Value, delay);
    ++count;
  };
  add({RewardType::Gold, 0, level.RewardGold}, 0);
  if (level.RewardCash >= 1) add({RewardType::Diamond, 0, level.RewardCash}, 1);
  // count + 1 is read before add raises count: with gold and diamonds listed, the first entry gets
  // beat 3 and a delay of 0.5, the next beat 4 and 0.6.
  if (const auto pool = RewardPoolTable::GetData(level.RewardPoolID)) {
    // The pool's rewards follow the money after a pause of one beat.
    for (const RewardResult& entry : EntriesOf(*pool)) add(entry, count + 1);
  }
  m_grid->reposition();
  // Three rewards keep full size; from the fourth on, the whole content shrinks to 0.8.
  m_grid->Content()->SetScale(count >= kCrowdedCount ? kCrowdedScale : 1);
}

}  // namespace torqlet
