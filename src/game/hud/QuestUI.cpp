/*
 * Draws the current quest and handles taps on it, with QuestManager holding all progress. Refresh
 * is the single path from that state to the widgets: it hides the bar when there is no quest, and
 * otherwise sets the progress, the prize and either the claim text or the task text. Claiming
 * refreshes the bar directly, while skipping goes through a question popup and a rewarded video
 * before QuestManager is told.
 */
#include "game/hud/QuestUI.h"

#include "app/adverts/AdvertisementManager.h"
#include "data/tables/BuffTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/QuestTable.h"
#include "data/tables/RewardPoolTable.h"
#include "data/tables/TeamTable.h"
#include "data/tables/TrackTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/PoolEntries.h"
#include "game/widgets/RewardCell.h"
#include "player/progress/QuestManager.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

// Picks the table in which the quest's TargetID is looked up, since the same number means a car, a
// track, a character, a team or a buff depending on the quest type. Types that name no target give
// null.
std::shared_ptr<const KWEntity> TargetOf(const QuestData& quest) {
  using enum QuestType;
  switch (quest.QuestType) {
    case CarSell:
    case CarFusion:
    case CarGain:
    case CarRareGain:
    case TrackFinishCar:
    case TrackStart:
      return CarTable::GetData(quest.TargetID);
    case TrackUpgradeGold:
    case TrackUpgradeTeamBadge:
    case TrackUpgradeSlot:
    case TrackFinish:
      return TrackTable::GetData(quest.TargetID);
    case UpgradeCharacter:
      return CharacterTable::GetData(quest.TargetID);
    case UpgradeTeam:
    case GainTeamBadge:
      return TeamTable::GetData(quest.TargetID);
    case UpgradeOther:
      return BuffTable::GetData(quest.TargetID);
    default:
      return nullptr;
  }
}

/// The cars race on behind the question and the video, and a quest that they complete meanwhile keeps its reward.
void SkipForVideo() {
  // The quest may have been completed while the question was open, in which case no video is
  // shown. The callback tests again because the video takes time too, and it also needs the reward
  // to have been earned.
  if (QuestManager::Instance().isComplete()) return;
  AdvertisementManager::Instance()->ShowRewardBasedVideo(AdvertisementManager::QuestSkip, [](bool rewarded) {
    if (rewarded && !QuestManager::Instance().isComplete()) QuestManager::Instance().OnPass();
  });
}

}  // namespace

TQ_BIND(QuestUI, m_progressBar, m_iconObject, m_rewardObject, m_contentObject, m_passObject, m_descLabel, m_prizeCell,
        OnChangeLang, onClick, onClickPass);

void QuestUI::Refresh() {
  const QuestManager& quests = QuestManager::Instance();
  const auto& quest = quests.CurrentQuestData();
  // Visibility is settled before anything reads the quest, as all lines below the return rely on
  // it being there.
  SetActive(quest != nullptr);
  if (!quest) return;

  const bool complete = quests.isComplete();
  // Both numbers are converted first, because integer division would give 0 until the goal is
  // reached. With 3 of 4 done the bar stands at 0.75.
  m_progressBar->SetValue(static_cast<float>(quests.CurrentValue()) / static_cast<float>(quest->Goal));
  m_rewardObject->SetActive(complete);
  m_iconObject->SetActive(!complete);
  m_passObject->SetActive(!complete && quest->Pass);
  ShowPrize(*quest);
  if (complete) {
    m_descLabel->SetText(LangPack::Get("QuestCompleteRewardDesc"));
    // A completed quest unfolds the bar, even if the player had folded it in. An unfinished one
    // leaves the fold as it is.
    m_contentObject->SetActive(true);
  } else {
    ShowTask(*quest, quests.CurrentValue());
  }
}

void QuestUI::ShowTask(const QuestData& quest, int progress) {
  const std::string done = Amount(progress), goal = Amount(quest.Goal);
  // A target of 0 or less means that anything of the kind counts, so the text names no target.
  // Otherwise the target's name goes in front of the two amounts, and a target without a record or
  // a name leaves the label unchanged.
  if (quest.TargetID <= 0) {
    m_descLabel->SetText(LangPack::Format(Format("{0}_AllDesc", quest.QuestType), done, goal));
  } else if (const auto target = TargetOf(quest); target && !target->name().empty()) {
    m_descLabel->SetText(LangPack::Format(Format("{0}_EachDesc", quest.QuestType), target->name(), done, goal));
  }
}

void QuestUI::ShowPrize(const QuestData& quest) {
  const auto pool = RewardPoolTable::GetData(quest.RewardPoolID);
  // Only the first entry of the reward pool is shown. A missing pool and an empty result both end
  // in no value, which hides the cell.
  const auto prize = pool ? FirstEntryOf(*pool) : std::nullopt;
  m_prizeCell->SetActive(prize.has_value());
  if (prize) m_prizeCell->Show(prize->RewardType, prize->ID, prize->Value);
}

void QuestUI::onClick() {
  if (QuestManager::Instance().isComplete()) {
    QuestManager::Instance().OnReward();
    // The reward changes what QuestManager reports, so the bar is drawn anew at once.
    Refresh();
  } else {
    PlayClick();
    m_contentObject->SetActive(!m_contentObject->IsActive());
  }
}

void QuestUI::onClickPass() {
  // SkipForVideo is handed over as the popup's callback and does not run here.
  if (!QuestManager::Instance().isComplete()) PopupUI::ShowPopup(PopupType::QuestPassPopup, {}, SkipForVideo);
}

}  // namespace torqlet
