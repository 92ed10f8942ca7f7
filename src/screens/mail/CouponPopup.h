#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class TextInput;

/// Sends a coupon code to the server, one request at a time. What the server hands out is granted even when the popup
/// has closed by then.
class CouponPopup : public PopupUI {
  TQ_COMPONENT(CouponPopup, PopupUI);

 public:
  void onClick();

 protected:
  void HandleStart() override;

 private:
  Ref<TextInput> m_input;
  bool validSubmit = true;
};

}  // namespace torqlet
