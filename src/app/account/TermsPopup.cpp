/*
 * Shows two documents with a switch each, and lets the player confirm once both switches are on.
 * Present serves either pair: it fills the label, turns the switch off and ties it to its consent
 * flag.
 */
#include "app/account/TermsPopup.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/ToggleSwitch.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {

TQ_BIND(TermsPopup, m_termsLabel, m_privacyLabel, m_termsToggle, m_privacyToggle, ConfirmButton, onClick);

void TermsPopup::HandleStart() {
  Present("TermsDocument", *m_termsLabel, *m_termsToggle, m_isTerms);
  Present("PrivacyDocument", *m_privacyLabel, *m_privacyToggle, m_privacy);
  refreshConfirmButton();
}

void TermsPopup::Present(std::string_view document, Label& label, ToggleSwitch& toggle, bool& consent) {
  label.SetText(LangPack::Get(document));
  toggle.setStatus(false);
  // The handler keeps references to the switch and the flag after Present has returned, so
  // `consent` must be a member of the popup, never a caller's local.
  toggle.onClickCallback.Connect(*this, [this, &toggle, &consent](bool on) {
    PlayClick();
    toggle.setStatus(on);
    consent = on;
    refreshConfirmButton();
  });
}

void TermsPopup::refreshConfirmButton() {
  ConfirmButton->SetEnabled(m_isTerms && m_privacy);
}

void TermsPopup::onClick() {
  if (!m_isTerms || !m_privacy) return;
  Preferences::Instance().SetInt(Config::SAVE_TERMS_KEY, 1);
  HideUI();
}

}  // namespace torqlet
