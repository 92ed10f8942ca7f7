/*
 * Shows one car of the inventory and reports taps on it. The cell never marks itself: its callback
 * decides, and the picker then calls Select or Unselect.
 */
#include "modes/deck/SelectMinicarInventoryCell.h"

#include "data/records/Car.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "game/widgets/CarPictures.h"
#include "game/widgets/GradeUI.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(SelectMinicarInventoryCell, m_carSprite, m_statGradeSprite, m_selectObject, m_gradeUI, onClick);

void SelectMinicarInventoryCell::Show(std::shared_ptr<torqlet::Car> car, SelectAction onSelect) {
  m_car = std::move(car);
  m_onClickAction = std::move(onSelect);
  // Without a car nothing is redrawn, but the callback is already stored, so taps still arrive;
  // DeckPicker ignores those from a cell with no car.
  if (!m_car) return;

  DrawCarIcon(m_carSprite, *m_car->Data);
  DrawStatGrade(m_statGradeSprite, *m_car);
  m_gradeUI->Show(m_car->Data->Grade);
}

void SelectMinicarInventoryCell::Select() {
  m_selectObject->SetActive(true);
}

void SelectMinicarInventoryCell::Unselect() {
  m_selectObject->SetActive(false);
}

void SelectMinicarInventoryCell::onClick() {
  PlayEffect(kTapSound);
  if (m_onClickAction) m_onClickAction(*this);
}

}  // namespace torqlet
