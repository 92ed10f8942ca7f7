/*
 * Draws one calendar day and grants its gift on a tap. Show keeps the pool for onClick and draws
 * the pool's first entry, then leaves the cover, tint and button to ShowState. A claim goes
 * through ShowState as well, so the cell changes without a redraw by the popup.
 */
#include "screens/progress/AttendanceCell.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/PoolEntries.h"
#include "player/progress/AttendanceManager.h"
#include "player/util/Icons.h"
#include "player/util/Popups.h"
#include "player/util/Rewards.h"
#include "player/wiring/PopupArguments.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

constexpr float kCarScale = 0.35f;
constexpr float kIconScale = 0.6f;
constexpr Color kClaimedTint{0.2f, 0.2f, 0.2f, 1};

}  // namespace

TQ_BIND(AttendanceCell, m_dayLabel, m_rewardNameLabel, m_rewardValueLabel, m_coverObject, m_buttonObject,
        m_rewardIconSprite, onClick);

void AttendanceCell::Show(std::shared_ptr<const RewardPoolData> pool, int day, bool covered, bool claimable) {
  m_data = std::move(pool);
  m_day = day;
  // A missing pool, or one without a first entry, leaves icon, name and value as they were, while
  // the day and the state are still drawn.
  if (const auto gift = m_data ? FirstEntryOf(*m_data) : std::nullopt) {
    TQUtil::SetRewardIconAtlas(m_rewardIconSprite, gift->RewardType, gift->ID);
    m_rewardIconSprite->SetImage(TQUtil::GetRewardIcon(gift->RewardType, gift->ID));
    m_rewardIconSprite->Object().SetScale(gift->RewardType == RewardType::Car ? kCarScale : kIconScale);
    m_rewardNameLabel->SetText(TQUtil::GetRewardName(gift->RewardType, gift->ID, gift->Value));
    m_rewardValueLabel->SetText(Amount(gift->Value));
  }
  m_dayLabel->SetText(LangPack::Format("AttendanceDay", m_day));
  ShowState(covered, claimable);
}

void AttendanceCell::ShowState(bool covered, bool claimable) {
  m_rewardIconSprite->color = covered ? kClaimedTint : kWhite;
  m_coverObject->SetActive(covered);
  m_buttonObject->SetActive(claimable);
}

void AttendanceCell::onClick() {
  if (!m_data) return;
  // ReceiveRewardPool runs while the arguments are evaluated, so the gift is received before
  // ShowGranted starts and before the day is marked as claimed.
  TQUtil::ShowGranted(LangPack::Get("RewardTitle"), LangPack::Get("RewardPopupDescAttendance"),
                      TQUtil::ReceiveRewardPool(m_data));
  AttendanceManager::Instance().OnReward();
  ShowState(true, false);
}

}  // namespace torqlet
