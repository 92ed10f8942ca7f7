#pragma once

#include <vector>

#include "data/Types.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

class CarSlot;
class DragObject;

/// Owns the scene's one drag icon and knows every slot that it can be dropped on. Points are in world units.
class DragManager : public UI_Singleton<DragManager> {
  TQ_COMPONENT(DragManager, UI_Singleton<DragManager>);

 public:
  /// A slot catches a drop that is nearer than this.
  static constexpr float MAX_DISTANCE = 0.2f;

  /// Picks the slot's car up, and opens the sell zone.
  void ShowDragObject(CarSlot& slot);
  void HideDragObject();
  /// Flies the slot's car home from `pt`.
  void ShowReturnAnimation(CarSlot& slot, Vec2 pt);
  /// Whose car is being dragged or flown home, if any.
  CarSlot* SelectCarSlot() const;

  /// The nearest slot of that page that catches `pt`, the earlier of equally near ones; or null.
  CarSlot* GetNearDistanceDragSpot(Vec2 pt, GarageType type, int teamID) const;

 private:
  std::vector<Ref<CarSlot>> m_dragSpots;
  Ref<DragObject> m_dragObject;
  Ref<CarSlot> m_selectCarSlot;
};

}  // namespace torqlet
