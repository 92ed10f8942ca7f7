/*
 * The opener toggles the list, and an entry reports its choice to the menu and then closes it.
 * Opening and closing both run through Become, which keeps the sound, the status, the visibility
 * and the arrow in step. The opener and the entries hold no open state of their own; they find the
 * menu above them and call it.
 */
#include "ui/extras/controls/znUIDropDownMenu.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(znUIDropDownMenu, m_moreButton, m_contentBox, m_isHidingMoreButton, m_items, SelectIndex);

void znUIDropDownMenu::ShowUI() {
  // The check marks are renewed here because selectButton changes SelectIndex without touching the
  // entries.
  for (const auto& item : PartsOf(*this, m_items)) item->Show(item->Index == SelectIndex);
  Become(Status::Show);
}

void znUIDropDownMenu::Become(Status status) {
  PlayClick();
  m_status = status;
  setVisible(status == Status::Show);
  if (PartOf(*this, m_moreButton)) m_moreButton->rotationIcon(status);
}

void znUIDropDownMenu::setVisible(bool visible) {
  // With the flag set, the opener and the list swap places; otherwise the opener stays as it is
  // and can close the list.
  if (m_isHidingMoreButton && PartOf(*this, m_moreButton)) m_moreButton->SetActive(!visible);
  if (m_contentBox) m_contentBox->SetActive(visible);
}

void znUIDropDownMenu::setSelectString(std::string_view text) {
  if (PartOf(*this, m_moreButton)) m_moreButton->setTitle(text);
}

void znUIDropDownMenu::selectButton(int index, std::string_view title) {
  SelectIndex = index;
  setSelectString(title);
  // Calling a copy keeps the function alive even if it sets another callback on this menu while it
  // runs.
  if (const auto callback = m_selectCallback) callback(index);
}

TQ_BIND(znUIDropDownMenuItem, Index, m_checkIconSprite, m_titleLabel, m_znUIDropDownMenu, onClickButton);

void znUIDropDownMenuItem::Show(bool selected) {
  m_isSelected = selected;
  if (m_checkIconSprite) m_checkIconSprite->SetActive(selected);
}

void znUIDropDownMenuItem::onClickButton() {
  if (!OwnerOf(*this, m_znUIDropDownMenu)) return;
  m_znUIDropDownMenu->selectButton(Index, PartOf(*this, m_titleLabel) ? m_titleLabel->Text() : "");
  // Closing comes after the choice, so the callback runs while the list is still open.
  m_znUIDropDownMenu->Hide();
}

TQ_BIND(znUIDropDownMenuMoreItem, m_rotationIconSprite, m_titleLabel, m_znUIDropDownMenu, onClickButton);

void znUIDropDownMenuMoreItem::onClickButton() {
  if (OwnerOf(*this, m_znUIDropDownMenu)) m_znUIDropDownMenu->ToggleVisible();
}

void znUIDropDownMenuMoreItem::setTitle(std::string_view text) {
  if (PartOf(*this, m_titleLabel)) m_titleLabel->SetText(text);
}

void znUIDropDownMenuMoreItem::rotationIcon(znUIDropDownMenu::Status status) {
  if (m_rotationIconSprite)
    m_rotationIconSprite->Object().rotation = status == znUIDropDownMenu::Status::Show ? 180 : 0;
}

}  // namespace torqlet
