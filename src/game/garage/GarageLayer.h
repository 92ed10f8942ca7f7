#pragma once

#include <functional>
#include <vector>

#include "data/Types.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class CarSlot;
class Grid;
enum class CarStatus : std::int32_t;

/// One page of the garage: the slots that the player owns on it, and a locked one that offers the next for sale.
class GarageLayer : public KWBehaviour {
  TQ_COMPONENT(GarageLayer, KWBehaviour);

 public:
  torqlet::GarageType GarageType = torqlet::GarageType::None;
  /// 0 on the normal page.
  int TeamID = 0;

  void Init();
  /// Puts the page's cars and boxes into their slots and lays those out. It empties no slot: whoever takes a car away
  /// does that.
  void Refresh();
  /// Without the animation, a page that has no car says where to get one.
  void Show(bool animation);
  void Hide() { SetActive(false); }

  // All three give the first match, or null.
  CarSlot* GetCarSlot(int slotIndex) const;
  CarSlot* GetCarSlotWithCarID(int id, int IgnoreSlotIndex, CarStatus status) const;
  CarSlot* GetCarSlotWithCarKey(int carKey) const;

 private:
  void ChangeGarageSlot() { Refresh(); }
  int OwnedSlotCount() const;
  void LayOut();
  void OfferSlot(CarSlot& slot);
  CarSlot* FindSlot(const std::function<bool(const CarSlot&)>& matches) const;

  std::vector<Ref<CarSlot>> m_slots;
  Ref<Grid> m_grid;
  /// Fills the lower half of the page until slots reach it.
  Ref<SceneObject> m_spareRoomObject;
};

}  // namespace torqlet
