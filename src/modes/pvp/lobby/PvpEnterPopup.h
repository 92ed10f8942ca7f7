#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

/// The door from the main scene to PvP. It says when the week ends, or that PvP is closed just now.
class PvpEnterPopup : public PopupUI {
  TQ_COMPONENT(PvpEnterPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClickEnter();
  void onClickInfo();
  void onClickRanking();
  void onClickShop();

  Ref<SceneObject> m_resetObject, m_checkServerObject;
};

}  // namespace torqlet
