#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

/// The sponsor's offer: a drawn car for a video, at most once in each of the sponsor's intervals.
class SponsorPopup : public PopupUI {
  TQ_COMPONENT(SponsorPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClickAd();
};

}  // namespace torqlet
