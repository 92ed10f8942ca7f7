/*
 * Draws one achievement and claims its reward on a tap. Show must come first, since Refresh and
 * onClick read the record it stores. A claim is saved, then redrawn, then reported to the owner.
 */
#include "screens/progress/AchievementCell.h"

#include <algorithm>

#include "data/tables/AchievementTable.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "framework/lang/Amount.h"
#include "player/progress/AchievementManager.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {

TQ_BIND(AchievementCell, m_titleLabel, m_valueLabel, m_progressBar, m_button, m_rewardEffect, onClick);

void AchievementCell::Show(std::shared_ptr<Achievement> achievement, int depth, Action onClaimed) {
  m_data = std::move(achievement);
  m_refreshCallback = std::move(onClaimed);
  // Only the first Show sets the effect's order; later calls on the same cell ignore depth.
  if (!m_preDepth) m_rewardEffect->Object().sortingOrder = m_preDepth = depth;
  m_titleLabel->SetText(m_data->Data->name());
  m_button->SetValue(Amount(m_data->Data->RewardValue));
  Refresh();
}

void AchievementCell::Refresh() {
  // What lies beyond the goal counts towards the next tier only once this one is claimed.
  const auto goal = m_data->GetGoal();
  // A value of 130 against a goal of 100 is shown as 100 out of 100.
  m_valueLabel->SetText(OutOf(std::min(m_data->value, goal), goal));
  m_progressBar->SetValue(m_data->GetPercent());
  m_button->SetEnabled(m_data->status == Achievement::Status::Complete);
}

void AchievementCell::onClick() {
  // A failed claim ends here, with nothing saved and no effect.
  if (!m_data->onReward()) return;
  AchievementManager::Instance().saveAchievements();
  Refresh();
  m_rewardEffect->Show();
  if (m_refreshCallback) m_refreshCallback();
}

}  // namespace torqlet
