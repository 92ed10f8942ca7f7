#pragma once

#include <memory>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class PvpTrophyUI;
class Sprite;
struct CarData;

struct PvpResultPopupData : PopupData {
  PvpResultPopupData(int before, int now) : preScore(before), currentScore(now) {}

  int preScore, currentScore;
  /// The cars of the last leg, for the podium. Either may be none.
  std::shared_ptr<const CarData> myCar, enemyCar;
};

/// What the popups of a won and a lost match share: the podium, the score, the badges and the ways on. The OK action
/// is the way to the next race. They only show what the race scene pays.
class PvpResultPopup : public PopupUI {
  TQ_COMPONENT(PvpResultPopup, PopupUI);

 public:
  /// Merely closing would leave the player on the finished track.
  void OnBackKey() override { OnClickOK(); }

 protected:
  void ShowResult(const PvpResultPopupData& data, bool win);

 private:
  void onClickExit();
  void onClickRetry() { OnClickOK(); }

  Ref<PvpTrophyUI> m_pvpTrophyUI;
  Ref<Label> m_nightmareLabel;
  Ref<Sprite> m_myCarSprite, m_enemyCarSprite;
};

}  // namespace torqlet
