#pragma once

#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Skeleton;
class Sprite;
class TimerUI;
class TweenFill;
class znUIButton;

/// Sells speed-up in units of five minutes, for a video or for diamonds, and shows on a dial how much is banked. Both
/// buttons are locked while the bank has no room for another unit.
class SpeedUpPopup : public PopupUI {
  TQ_COMPONENT(SpeedUpPopup, PopupUI);

 public:
  void Refresh() override;

 protected:
  void SetPopupInfo(const PopupInfo& info) override;
  void HandlePause(bool inBackground) override;
  void HandleDestroyed() override;

 private:
  void onClickAD();
  void onClickCash();
  void FinishedChargeTween();
  void FinishedGaugeAnimation() { Refresh(); }
  void ShowCurrentData() { Refresh(); }
  void ShowPurchase(bool wasRunning);

  std::vector<Ref<Skeleton>> m_decoSkeletons;
  Ref<Sprite> m_gaugeSprite;
  Ref<TweenFill> m_gaugeTweenFill;
  Ref<TimerUI> m_timerUI;
  Ref<SceneObject> m_iconObject;
  Ref<Skeleton> m_decoCharge;
  Ref<znUIButton> m_adButton, m_cashButton;
  /// The boost was started here, rather than extended.
  bool m_isActive = false;
};

}  // namespace torqlet
