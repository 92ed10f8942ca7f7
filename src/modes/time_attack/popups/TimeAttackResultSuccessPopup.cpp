/*
 * Presents a cleared floor in two strands. SetPopupInfo stores the floor and grade, from which the
 * times, the prize list and the button text are filled at once, while a delayed routine brings in
 * the trophies one by one. The next button either takes the OK path or, with the league finished,
 * puts the paid reset in front of it. Its text and its click both refresh the league state first,
 * so that they decide by the same rule.
 */
#include "modes/time_attack/popups/TimeAttackResultSuccessPopup.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/PlayerLevelUpCell.h"
#include "modes/relay/RewardResultList.h"
#include "modes/time_attack/Floor.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/lists/ScrollViewGrid.h"
#include "ui/widgets/motion/znDoubleTweenTransform.h"

namespace torqlet {
namespace {

constexpr float kFirstPrizeSeconds = 0.2f;
constexpr float kSecondsPerPrize = 0.1f;
constexpr float kCeremonyDelaySeconds = 0.3f;
constexpr float kSecondsPerTrophy = 0.2f;

}  // namespace

TQ_BIND(TimeAttackResultSuccessPopup, m_trophySkeletons, m_allClearTweener, m_nextButton, m_grid, onClickNext);

void TimeAttackResultSuccessPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("levelup");
  if (const auto data = info.Data<TimeAttackResultSuccessPopupData>(); data && data->TimeAttackLeagueData) {
    // The floor and the grade are stored before the calls below, because ListPrizes and NextLabel
    // read them from the members and take no arguments.
    m_timeAttackLeagueData = data->TimeAttackLeagueData;
    m_successGrade = data->SuccessGrade;
    ShowTimes(*m_timeAttackLeagueData, data->elapsedTime);
    ListPrizes();
    m_nextButton->SetValue(NextLabel());
  }
  Invoke(kCeremonyDelaySeconds, [this] { playTrophys(); });
  Base::SetPopupInfo(info);
}

std::string TimeAttackResultSuccessPopup::NextLabel() const {
  // As onClickNext goes on: to the floor that the league now stands at, which midnight may have reset during the run,
  // or to the reset once the top floor is cleared.
  auto& league = TimeAttackLeagueManager::Instance();
  league.CheckReset();
  // The cases in order: no floor in progress after the top floor offers the reset; no floor in
  // progress elsewhere falls back to the row that this floor names as Next; and if that row is
  // missing too, the text is a plain retry.
  auto next = league.GetProgressFloorData();
  if (IsLeagueComplete() && !next) return LangPack::Get("TimeAttackReset");
  if (!next) next = TimeAttackLeagueTable::GetData(m_timeAttackLeagueData->Next);
  return next ? LangPack::Format("TimeAttackClimbTo", next->name()) : LangPack::Get("TimeAttackRetry");
}

bool TimeAttackResultSuccessPopup::IsLeagueComplete() const {
  return m_timeAttackLeagueData && IsTopFloor(*m_timeAttackLeagueData);
}

void TimeAttackResultSuccessPopup::ListPrizes() {
  RewardResultList prizes;
  // Grades add up: a grade of 2 lists the pools of grades 0, 1 and 2. This only displays them,
  // since nothing here pays the player.
  for (int grade = 0; grade <= m_successGrade; ++grade) {
    for (const RewardResult& prize : PoolEntries(ElementOrZero(m_timeAttackLeagueData->RewardPoolIDs, grade))) {
      prizes.Add(prize.RewardType, prize.ID, prize.Value);
    }
  }
  // The cell count comes from the finished list and not from the number of Add calls, so cells and
  // prizes share one index below.
  const auto cells = m_grid->Create<PlayerLevelUpCell>(static_cast<int>(prizes.List().size()));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const RewardResult& prize = prizes.List()[i];
    // The cells appear in turn: the first after 0.2 s, the second after 0.3 s, the fourth after
    // 0.5 s.
    cells[i]->Show(prize.RewardType, prize.ID, prize.Value,
                   static_cast<float>(i) * kSecondsPerPrize + kFirstPrizeSeconds);
  }
  m_grid->reposition();
}

void TimeAttackResultSuccessPopup::playTrophys() {
  StartRoutine(PresentTrophies());
}

Routine TimeAttackResultSuccessPopup::PresentTrophies() {
  // Bounded by the trophies in the template as well as by the grade, so a higher grade cannot
  // index past them. The wait comes first in each round: the trophy of grade 1 appears 0.4 s into
  // the routine, about 0.7 s after SetPopupInfo.
  for (int grade = 0; grade <= m_successGrade && grade < std::ssize(m_trophySkeletons); ++grade) {
    co_await Seconds{kSecondsPerTrophy};
    m_trophySkeletons[grade]->Show("appear");
    m_trophySkeletons[grade]->Queue("idle", true);
    PlayEffect("trophy");
    // Tied to the first trophy, so the all-clear show plays once however many grades were reached.
    if (grade == 0 && IsLeagueComplete()) {
      m_allClearTweener->Play();
      PlayEffect("effect_fireworks");
    }
  }
}

void TimeAttackResultSuccessPopup::onClickNext() {
  // Midnight may have reset the league since the start of the run, and then there is no reset to sell.
  auto& league = TimeAttackLeagueManager::Instance();
  league.CheckReset();
  if (!IsLeagueComplete() || league.GetProgressFloorData()) return OnClickOK();
  PlayClick();
  // This popup's OK is handed on as the reset popup's OK action, so racing on waits until the
  // reset is paid and done.
  ShowPopup(PopupType::TimeAttackTicketResetPopup, {}, Guard([this] { OnClickOK(); }));
}

}  // namespace torqlet
