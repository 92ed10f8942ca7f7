/*
 * Draws one deck slot and remembers both its car and the inventory cell it was picked from. It
 * changes no deck itself: taps go to the two callbacks from Init, and the picker answers by
 * calling back into the slot. Car and cell are dropped separately, so emptying a slot fully takes
 * UnselectInventoryCell and Clear.
 */
#include "modes/deck/SelectDeckCarCell.h"

#include "data/records/Car.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/CarPictures.h"
#include "game/widgets/GradeUI.h"
#include "modes/deck/SelectMinicarInventoryCell.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(SelectDeckCarCell, Index, m_bgSprite, m_carSprite, m_gradeUI, m_selectObject, m_deleteObject, m_emptyObject,
        m_goalLabel, m_frameSpriteNameOn, m_frameSpriteNameOff, onClick, onClickDelete);

SelectMinicarInventoryCell* SelectDeckCarCell::SelectInventoryCell() const {
  return m_inventoryCell;
}

void SelectDeckCarCell::Init(SlotAction onSelect, SlotAction onDelete) {
  m_selectCallback = std::move(onSelect);
  m_deleteCallback = std::move(onDelete);
}

void SelectDeckCarCell::Show(int laps) {
  m_goalLabel->SetText(LangPack::Format("TimeAttackStartTrackGoalCountDesc", laps));
}

void SelectDeckCarCell::SetTimeAttackStartInventoryCell(SelectMinicarInventoryCell* cell) {
  // A null cell is only forgotten; the car and its picture stay.
  m_inventoryCell = cell;
  if (cell) SetCar(cell->Car());
}

// With no car, only the empty notice and the delete button change here; Clear resets the icon,
// frame and grade. A car set directly, without a cell, leaves SelectInventoryCell() as it was, and
// that is what the picker asks when it looks for an empty slot.
void SelectDeckCarCell::SetCar(std::shared_ptr<torqlet::Car> car) {
  m_car = std::move(car);
  if (m_car) {
    DrawCarIcon(m_carSprite, *m_car->Data);
    m_carSprite->SetActive(true);
    m_bgSprite->SetImage(m_frameSpriteNameOn);
    m_gradeUI->Show(m_car->Data->Grade);
  }
  m_emptyObject->SetActive(!m_car);
  m_deleteObject->SetActive(m_car != nullptr);
}

// Removes the mark in the inventory before the pointer is lost. The slot's own car is untouched.
void SelectDeckCarCell::UnselectInventoryCell() {
  if (m_inventoryCell) m_inventoryCell->Unselect();
  m_inventoryCell = nullptr;
}

void SelectDeckCarCell::Clear() {
  SetCar(nullptr);
  m_carSprite->SetActive(false);
  m_bgSprite->SetImage(m_frameSpriteNameOff);
  m_gradeUI->Hide();
}

// Shows only this slot's marker; keeping a single slot selected is up to
// DeckPicker::SelectDeckCell.
void SelectDeckCarCell::Select() {
  m_selectObject->SetActive(true);
}

void SelectDeckCarCell::Unselect() {
  m_selectObject->SetActive(false);
}

void SelectDeckCarCell::onClick() {
  PlayClick();
  // Empty until Init has run, and calling an empty std::function would throw.
  if (m_selectCallback) m_selectCallback(*this);
}

void SelectDeckCarCell::onClickDelete() {
  PlayClick();
  if (m_deleteCallback) m_deleteCallback(*this);
}

}  // namespace torqlet
