#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
struct TimeAttackLeagueData;

/// What both results of a run show: the floor, its goal and the time driven. The OK path races on, and the back button
/// and the back key lead to the garage, so neither leaves the player on an empty track.
class TimeAttackResultPopup : public PopupUI {
  TQ_COMPONENT(TimeAttackResultPopup, PopupUI);

 public:
  void OnBackKey() override { onClickBack(); }

 protected:
  void ShowTimes(const TimeAttackLeagueData& floor, float seconds);

 private:
  void onClickBack();
  void onClickRanking();

  Ref<Label> m_titleLabel, m_goalTimeLabel, m_recordTimeLabel;
};

}  // namespace torqlet
