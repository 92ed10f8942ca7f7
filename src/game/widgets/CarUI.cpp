/*
 * Keeps a car and draws its picture, stars and stat medal on a card, with separate switches for
 * the selection mark and an extra object.
 */
#include "game/widgets/CarUI.h"

#include "data/records/Car.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "game/widgets/CarPictures.h"
#include "game/widgets/GradeUI.h"

namespace torqlet {

TQ_BIND(CarUI, m_carSprite, m_gradeUI, m_statGradeSprite, m_selectObject, m_extraObject);

void CarUI::Show(std::shared_ptr<torqlet::Car> car) {
  // Stored before the check, so Car() returns null after a null call although the old picture is
  // still drawn.
  m_car = std::move(car);
  if (!m_car || !m_car->Data) return;
  DrawCarIcon(m_carSprite, *m_car->Data);
  if (m_gradeUI) m_gradeUI->Show(m_car->Data->Grade);
  DrawStatGrade(m_statGradeSprite, *m_car);
}

void CarUI::Select() {
  if (m_selectObject) m_selectObject->SetActive(true);
}

void CarUI::Unselect() {
  if (m_selectObject) m_selectObject->SetActive(false);
}

void CarUI::SetVisibleExtraObject(bool visible) {
  if (m_extraObject) m_extraObject->SetActive(visible);
}

}  // namespace torqlet
