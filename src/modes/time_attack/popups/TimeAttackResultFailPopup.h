#pragma once

#include "data/tables/TimeAttackLeagueTable.h"
#include "modes/time_attack/popups/TimeAttackResultPopup.h"

namespace torqlet {

struct TimeAttackResultFailPopupData : PopupData {
  TimeAttackResultFailPopupData(TimeAttackLeagueTable::RowPtr floor, float seconds)
      : TimeAttackLeagueData(std::move(floor)), elapsedTime(seconds) {}

  TimeAttackLeagueTable::RowPtr TimeAttackLeagueData;
  float elapsedTime;
};

/// The result of a run that was slower than every goal time.
class TimeAttackResultFailPopup : public TimeAttackResultPopup {
  TQ_COMPONENT(TimeAttackResultFailPopup, TimeAttackResultPopup);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClickRetry() { OnClickOK(); }
};

}  // namespace torqlet
