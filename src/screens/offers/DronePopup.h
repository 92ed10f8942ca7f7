#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class znUIButton;

/// The drone's offer: a drawn number of seconds of double gold, for a video or for diamonds. Taking it runs the OK
/// action.
class DronePopup : public PopupUI {
  TQ_COMPONENT(DronePopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClickAd();
  void onClickPay();

  Ref<Label> m_secLabel;
  Ref<znUIButton> m_cashButton;
  /// Stands when the draw picks nothing.
  int m_timeSec = 240;
};

}  // namespace torqlet
