#pragma once

#include "modes/pvp/result/PvpResultPopup.h"

namespace torqlet {

struct PvpResultWinPopupData : PvpResultPopupData {
  PvpResultWinPopupData(float seconds, int before, int now, int streak)
      : PvpResultPopupData(before, now), LapTime(seconds), winningStreak(streak) {}

  float LapTime;
  int winningStreak;
};

/// The result of a won match, with the race time and, from the second win in a row, the streak's bonus.
class PvpResultWinPopup : public PvpResultPopup {
  TQ_COMPONENT(PvpResultWinPopup, PvpResultPopup);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void ShowStreak(int winningStreak);
  void onClickRanking();
  void onClickInfo();

  Ref<Sprite> m_bgSprite;
  /// Of the background, without and with the streak's row.
  int MinHeight = 0, MaxHeight = 0;
  Ref<Label> m_recordLabel, m_winningStreakTextLabel, m_winningStreakValueLabel;
  Ref<SceneObject> m_winningStreakObject;
  /// Follows the lower edge of the background, which hangs from its top.
  Ref<SceneObject> m_footObject;
};

}  // namespace torqlet
