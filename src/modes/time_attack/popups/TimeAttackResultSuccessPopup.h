#pragma once

#include <string>
#include <vector>

#include "data/tables/TimeAttackLeagueTable.h"
#include "modes/time_attack/popups/TimeAttackResultPopup.h"

namespace torqlet {

class ScrollViewGrid;
class Skeleton;
class znDoubleTweenTransform;
class znUIButton;

struct TimeAttackResultSuccessPopupData : PopupData {
  TimeAttackResultSuccessPopupData(TimeAttackLeagueTable::RowPtr floor, int grade, float seconds)
      : TimeAttackLeagueData(std::move(floor)), SuccessGrade(grade), elapsedTime(seconds) {}

  TimeAttackLeagueTable::RowPtr TimeAttackLeagueData;
  int SuccessGrade;
  float elapsedTime;
};

/// The podium after a cleared floor: a trophy for each grade reached, and the prizes, which have already been paid.
/// After the top floor, racing on takes a league reset.
class TimeAttackResultSuccessPopup : public TimeAttackResultPopup {
  TQ_COMPONENT(TimeAttackResultSuccessPopup, TimeAttackResultPopup);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  bool IsLeagueComplete() const;
  /// The next button's text: the reset on the top floor, else the floor that it opens.
  std::string NextLabel() const;
  void ListPrizes();
  void playTrophys();
  Routine PresentTrophies();
  void onClickNext();

  /// By grade.
  std::vector<Ref<Skeleton>> m_trophySkeletons;
  Ref<znDoubleTweenTransform> m_allClearTweener;
  Ref<znUIButton> m_nextButton;
  Ref<ScrollViewGrid> m_grid;

  int m_successGrade = TimeAttackLeagueData::kFailedGrade;
  TimeAttackLeagueTable::RowPtr m_timeAttackLeagueData;
};

}  // namespace torqlet
