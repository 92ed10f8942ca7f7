#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class TimerUI;
class znUIButton;

/// Sells a minute of quick merge, for diamonds or for a video, which has a cool-down.
class QuickMergePopup : public PopupUI {
  TQ_COMPONENT(QuickMergePopup, PopupUI);

 public:
  void Refresh() override;

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClickAD();
  void onClickPay();

  Ref<TimerUI> m_timerUI;
  Ref<znUIButton> m_button, m_cashButton;
};

}  // namespace torqlet
