#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Camera;
class Car;
class CarSlot;
class Sprite;
class znDragScriptUpdate;

/// The picture of a car under the pointer, or flying home to its slot. Where a drag ends decides whether the car races,
/// is offered for sale, moves, merges or swaps. It only ever acts on the car that was picked up: should an automatic
/// merge take that one meanwhile, the drag or the sale is off.
class DragObject : public KWBehaviour {
  TQ_COMPONENT(DragObject, KWBehaviour);

 public:
  void Show(CarSlot& slot);
  /// `pt` is in world units.
  void ShowReturnAnimation(CarSlot& slot, Vec2 pt);
  void Hide();

 protected:
  void Step(float seconds) override;

 private:
  void Take(CarSlot& slot);
  void FlyHome();
  /// These three tell whether the car has gone where it was dropped.
  bool Drop(Vec2 point);
  bool DropOnTrack();
  bool DropOnSlot(CarSlot& target);
  /// Shows why the drop did nothing, and returns false.
  static bool Refuse(std::string_view reasonKey);
  void OfferSale();
  void sellCar(const std::shared_ptr<Car>& car);

  /// One for each car atlas.
  std::vector<Ref<Sprite>> m_carIconSprites;
  Ref<znDragScriptUpdate> m_znDragScriptUpdate;
  Ref<Camera> m_ingameCamera;

  Ref<CarSlot> m_slot;
  std::shared_ptr<Car> m_car;
  /// Whose car awaits the confirmation of its sale.
  Ref<CarSlot> m_sellCarSlot;
  bool m_isReturnAction = false;
};

}  // namespace torqlet
