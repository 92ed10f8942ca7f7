#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class ToggleSwitch;
class znUIButton;

/// The terms of service and the privacy policy, each with a switch. It closes only when both are agreed to, and saves
/// the consent.
class TermsPopup : public PopupUI {
  TQ_COMPONENT(TermsPopup, PopupUI);

 protected:
  void HandleStart() override;

 private:
  void onClick();
  void refreshConfirmButton();
  void Present(std::string_view document, Label& label, ToggleSwitch& toggle, bool& consent);

  Ref<Label> m_termsLabel, m_privacyLabel;
  Ref<ToggleSwitch> m_termsToggle, m_privacyToggle;
  Ref<znUIButton> ConfirmButton;
  bool m_isTerms = false, m_privacy = false;
};

}  // namespace torqlet
