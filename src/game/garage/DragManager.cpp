/*
 * Remembers which slot a drag or a flight home belongs to, drives the icon for it, and finds the
 * slot that catches a drop. HideDragObject ends both kinds of movement, and closes the sell zone
 * even after a flight that never opened it.
 */
#include "game/garage/DragManager.h"

#include "engine/scene/Bind.h"
#include "game/garage/CarSlot.h"
#include "game/garage/DragObject.h"
#include "game/hud/GameUI.h"

namespace torqlet {

TQ_BIND(DragManager, m_dragSpots, m_dragObject);

void DragManager::ShowDragObject(CarSlot& slot) {
  m_selectCarSlot = slot;
  m_dragObject->Show(slot);
  GameUI::Find()->SetSellVisible(true);
}

void DragManager::HideDragObject() {
  m_dragObject->Hide();
  m_selectCarSlot = nullptr;
  GameUI::Find()->SetSellVisible(false);
}

void DragManager::ShowReturnAnimation(CarSlot& slot, Vec2 pt) {
  m_selectCarSlot = slot;
  m_dragObject->ShowReturnAnimation(slot, pt);
}

CarSlot* DragManager::SelectCarSlot() const {
  return m_selectCarSlot;
}

CarSlot* DragManager::GetNearDistanceDragSpot(Vec2 pt, GarageType type, int teamID) const {
  CarSlot* nearest = nullptr;
  float least = MAX_DISTANCE;
  for (CarSlot* slot : m_dragSpots) {
    if (!slot->IsActive() || slot->Type != type || slot->TeamID != teamID) continue;
    const float distance = Length(slot->Object().WorldPosition() - pt);
    // The limit is simply the first distance to beat: a slot at 0.25 is never taken, and of slots
    // at 0.15 and 0.1 the second wins.
    if (distance < least) {
      least = distance;
      nearest = slot;
    }
  }
  return nearest;
}

}  // namespace torqlet
