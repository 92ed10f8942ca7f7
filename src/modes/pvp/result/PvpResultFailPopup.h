#pragma once

#include "modes/pvp/result/PvpResultPopup.h"

namespace torqlet {

struct PvpResultFailPopupData : PvpResultPopupData {
  using PvpResultPopupData::PvpResultPopupData;
};

/// The result of a lost match.
class PvpResultFailPopup : public PvpResultPopup {
  TQ_COMPONENT(PvpResultFailPopup, PvpResultPopup);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClickRanking();
};

}  // namespace torqlet
