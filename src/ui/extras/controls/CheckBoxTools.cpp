/*
 * Makes a group of check boxes act as a single choice: a click goes from the item to its group,
 * which updates all items and then reports the index.
 */
#include "ui/extras/controls/CheckBoxTools.h"

#include "engine/scene/Bind.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(CheckBoxItem, m_selectObject, m_checkBoxTools, isCheck, isStartCheck, onClickButton);

void CheckBoxItem::HandleStart() {
  // Goes through the click, so the starting choice also sounds and reaches SelectCallback.
  if (isStartCheck) onClickButton();
}

void CheckBoxItem::onClickButton() {
  PlayClick();
  if (OwnerOf(*this, m_checkBoxTools)) m_checkBoxTools->onSelect(*this);
}

void CheckBoxItem::Check(bool checked) {
  isCheck = checked;
  if (m_selectObject) m_selectObject->SetActive(checked);
}

TQ_BIND(CheckBoxTools, m_checkBoxItems, SelectCallback);

void CheckBoxTools::HandleCreated() {
  for (int i = 0; const auto& item : PartsOf(*this, m_checkBoxItems)) item->Index = i++;
}

void CheckBoxTools::onSelect(CheckBoxItem& item) {
  // A click on the selected item neither clears it nor reports it again.
  if (m_selected.Get() == &item) return;
  SelectItem(item.Index);
  SelectCallback.Emit(item.Index);
}

// Selects without a callback. An index that no item has clears the whole group.
void CheckBoxTools::SelectItem(int index) {
  m_selected = nullptr;
  for (const auto& item : m_checkBoxItems) {
    if (item->Index == index) m_selected = item;
    item->Index == index ? item->Select() : item->Unselect();
  }
}

}  // namespace torqlet
