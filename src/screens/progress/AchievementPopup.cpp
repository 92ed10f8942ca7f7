/*
 * Lists the achievements held by AchievementManager and keeps the claim-all button in step with
 * them. Cells find their record by its index in the manager's list. Single claims come back
 * through a cell's callback, claims in bulk through the button.
 */
#include "screens/progress/AchievementPopup.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/ScrollView.h"
#include "player/progress/AchievementManager.h"
#include "screens/progress/AchievementCell.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/lists/CUIListView.h"

namespace torqlet {
namespace {

constexpr int kEffectDepth = 4;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

TQ_BIND(AchievementPopup, m_scrollView, m_ListView, m_allButton, onClickOnAllReward);

void AchievementPopup::SetPopupInfo(const PopupInfo& info) {
  AchievementManager& manager = AchievementManager::Instance();
  // Sorted before Init, because the cells address the records by index.
  manager.SortClaimableFirst();
  m_ListView->Init<AchievementCell>([&manager] { return static_cast<int>(manager.Datas().size()); },
                                    [this, &manager](int index, AchievementCell& cell) {
                                      // A cell redraws itself after a claim, so its callback only
                                      // has to recheck the claim-all button.
                                      cell.Show(manager.Datas()[index], LowDepth + kEffectDepth, [this] { Refresh(); });
                                    });
  Invoke(kSettleSeconds, [this] { m_scrollView->RestrictWithinBounds(); });
  Refresh();
  PlayEffect("title_archive");
  Base::SetPopupInfo(info);
}

void AchievementPopup::Refresh() {
  m_allButton->SetEnabled(AchievementManager::Instance().IsRewardAchievement());
}

void AchievementPopup::onClickOnAllReward() {
  AchievementManager::Instance().OnAllRewardAchievements();
  // Claiming in bulk bypasses the cells, so they have to be redrawn here.
  m_ListView->Refresh();
  Refresh();
}

}  // namespace torqlet
