#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class TimerUI;

/// The lobby of the time attack: the floor to race next, the time to the daily reset, and the ways to the race, the
/// ranking, the league reset, the event shop and PvP.
class TimeAttackEnterPopup : public PopupUI {
  TQ_COMPONENT(TimeAttackEnterPopup, PopupUI);

 public:
  void Refresh() override;

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void updateResetTimerUI();
  void OfferReset();

  void onClickEnter();
  void onClickRanking();
  void onClickInfo();
  void onClickReset();
  void onClickEvent();
  void onClickPvp();

  Ref<Label> m_currentStageLabel;
  Ref<TimerUI> m_resetTimerUI;
};

}  // namespace torqlet
