#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class CUIListView;

/// The mailbox: the messages that its opener has fetched, and the way to the coupon popup.
class MessagePopup : public PopupUI {
  TQ_COMPONENT(MessagePopup, PopupUI);

 public:
  void Refresh() override;

 protected:
  void HandleStart() override;

 private:
  void onClickCoupon();
  void OnChangeLang() { Refresh(); }

  Ref<CUIListView> m_ListView;
  Ref<SceneObject> m_emptyObject;
};

}  // namespace torqlet
