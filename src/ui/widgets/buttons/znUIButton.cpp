/*
 * Switches a button between its two looks and fills in its value and icon. SetEnabled drives the
 * whole look and ends with SetValueEnabled, which picks the colour through SetValueColor. A new
 * text or icon also asks the align tools for a fresh layout.
 */
#include "ui/widgets/buttons/znUIButton.h"

#include "engine/input/TouchArea.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {
namespace {

void ShowImage(Sprite* sprite, std::string_view name) {
  // An empty name keeps the picture shown so far, so a button with just a normal picture still
  // shows it when locked.
  if (sprite && !name.empty()) sprite->SetImage(name);
}

}  // namespace

TQ_BIND(znUIButton, m_bgSprite, m_iconSprite, m_valueLabel, m_descLabel, m_collider, m_alignTools, m_onObject,
        m_offObject, m_normalSpriteName, m_lockSpriteName, m_normalIconSpriteName, m_lockIconSpriteName, m_normalColor,
        m_lockColor, m_descNormalColor, m_descLockColor, EnabledIconSprite, EnabledColor, Index, OnClick, onClick);

void znUIButton::SetEnabled(bool enabled) {
  ShowImage(m_bgSprite, enabled ? m_normalSpriteName : m_lockSpriteName);
  if (EnabledIconSprite) ShowImage(m_iconSprite, enabled ? m_normalIconSpriteName : m_lockIconSpriteName);
  SetColliderEnabled(enabled);
  if (m_onObject) m_onObject->SetActive(enabled);
  if (m_offObject) m_offObject->SetActive(!enabled);
  if (m_descLabel) m_descLabel->color = enabled ? m_descNormalColor : m_descLockColor;
  // This overrides an earlier SetValueEnabled, so an owner that marks a price as too high must do
  // so after SetEnabled.
  SetValueEnabled(enabled);
  m_enalbed = enabled;
}

void znUIButton::SetValueEnabled(bool enabled) {
  // With EnabledColor off the value takes m_normalColor either way, while m_valueEnalbed still
  // records what was asked.
  SetValueColor(enabled || !EnabledColor);
  m_valueEnalbed = enabled;
}

void znUIButton::SetValueColor(bool normal) {
  if (m_valueLabel) m_valueLabel->color = normal ? m_normalColor : m_lockColor;
}

void znUIButton::SetColliderEnabled(bool enabled) {
  if (m_collider) m_collider->SetComponentEnabled(enabled);
}

void znUIButton::SetValue(std::string_view text) {
  if (m_valueLabel) m_valueLabel->SetText(text);
  if (m_alignTools) m_alignTools->SetAllign();
}

void znUIButton::SetIconSpriteName(std::string_view name) {
  if (name.empty() || !m_iconSprite) return;
  m_iconSprite->SetImage(name);
  m_iconSprite->ResetSize();
  if (m_alignTools) m_alignTools->SetAllign();
}

}  // namespace torqlet
