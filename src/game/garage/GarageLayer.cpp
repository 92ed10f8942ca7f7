/*
 * Fills one garage page with the cars and boxes that their managers hold, lays out its slots and
 * offers the next one for sale. Refresh matches cars and boxes to slots by index and then calls
 * LayOut, which works from the number of slots that the player owns. Init hooks up the tap on a
 * locked slot, without which no sale is offered. The lookups share FindSlot, which returns the
 * first match or null.
 */
#include "game/garage/GarageLayer.h"

#include "data/records/Car.h"
#include "data/records/CarBox.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Grid.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "game/garage/CarSlot.h"
#include "game/garage/GarageLayout.h"
#include "game/widgets/ScreenArguments.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/user/TQUser.h"
#include "ui/AlertManager.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(GarageLayer, GarageType, TeamID, m_slots, m_grid, m_spareRoomObject, ChangeGarageSlot);

void GarageLayer::Init() {
  // Left on, the grid would lay a large page out once more when it is first shown.
  m_grid->SetComponentEnabled(false);
  for (CarSlot* slot : m_slots) {
    slot->OnClick = [this](CarSlot& tapped) {
      if (tapped.isLock) OfferSlot(tapped);
    };
  }
  Refresh();
}

void GarageLayer::Refresh() {
  for (const auto& car : CarManager::Instance().GetCars(GarageType, TeamID)) {
    // A car whose index has no slot here is skipped. Slots without a car are not cleared, so
    // whoever removes a car must clear its slot, as DragObject does after a sale.
    if (CarSlot* slot = GetCarSlot(car->SlotIndex)) slot->SetCar(car);
  }
  // Qualified because the member GarageType hides the enum of the same name inside this class.
  if (GarageType == torqlet::GarageType::Normal) {
    for (const auto& box : CarBoxManager::Instance().CarBoxs()) {
      CarSlot* slot = box->GarageType == GarageType ? GetCarSlot(box->SlotIndex) : nullptr;
      // Setting the box again also restarts its wait to open by itself.
      if (slot) slot->SetCarBox(box, false);
    }
  }
  LayOut();
}

int GarageLayer::OwnedSlotCount() const {
  return TQUser::Instance().GetGarageSlotCount(GarageType, TeamID);
}

void GarageLayer::LayOut() {
  const int owned = OwnedSlotCount();
  for (CarSlot* slot : m_slots) {
    const int index = slot->SlotIndex;
    // Indices start at 0. With 4 slots owned, 0 to 3 are usable, 4 is shown locked as the one for
    // sale, and 5 and above are hidden.
    if (index > owned) {
      slot->Hide();
      continue;
    }
    // The slots are children of the grid, which hangs from the top of the page.
    const auto onPage = GarageLayout::SlotPosition(index, owned);
    slot->Show(onPage ? *onPage - m_grid->Object().position : Vec2{0, 0}, GarageLayout::SlotScale(owned),
               index == owned);
  }
  // If slot 0 has no position from the layout, the grid arranges the slots in place of the zero
  // positions given above. It has to be told to, since Init switched it off.
  if (!GarageLayout::SlotPosition(0, owned)) m_grid->Reposition();
  GarageLayout::LogLines(owned);
  Object().SetScale(GarageLayout::PageScale(owned));
  m_spareRoomObject->SetActive(GarageLayout::IsLowerHalfFree(owned));
}

void GarageLayer::Show(bool animation) {
  SetActive(true);
  if (animation) {
    // The same scale that LayOut gives the slots, so the animation ends at their laid-out size.
    const float scale = GarageLayout::SlotScale(OwnedSlotCount());
    for (CarSlot* slot : m_slots) slot->ShowAnimation(scale);
  } else if (CarManager::Instance().GetCarCount(GarageType, TeamID) == 0) {
    const bool isSpecial = TeamID == Config::CONST_NIGHTMARE_TEAM_ID;
    AlertManager::Show(AlertType::Normal, LangPack::Get(isSpecial ? "NightmareCarHelpDesc" : "RareCarHelpDesc"));
  }
}

void GarageLayer::OfferSlot(CarSlot& slot) {
  const Action celebrate = Guard([this, &slot] {
    // Comes first, so that the raised slot count unlocks this slot before its effect plays. The
    // broadcast comes last, when a waiting box can find the new room.
    Refresh();
    slot.AnimationOpenSlotEffect();
    PlayEffect("buy");
    Broadcast("RefreshDropCarBox");
  });
  // Holds copies of the type and team, so adding the slot does not itself depend on the page. What
  // does need the page is in `celebrate`, behind Guard.
  const auto purchase = [type = GarageType, team = TeamID, celebrate] {
    TQUser::Instance().AddGarageSlot(type, team, false);
    celebrate();
  };
  PopupUI::ShowPopup(PopupType::UnlockGarageSlotPopup,
                     std::make_shared<UnlockGarageSlotPopupData>(purchase, GarageType, TeamID));
}

CarSlot* GarageLayer::FindSlot(const std::function<bool(const CarSlot&)>& matches) const {
  for (CarSlot* slot : m_slots) {
    if (matches(*slot)) return slot;
  }
  return nullptr;
}

CarSlot* GarageLayer::GetCarSlot(int slotIndex) const {
  return FindSlot([=](const CarSlot& slot) { return slot.SlotIndex == slotIndex; });
}

// IgnoreSlotIndex lets a caller leave out the slot that it starts from, so that a car is not
// matched with itself.
CarSlot* GarageLayer::GetCarSlotWithCarID(int id, int IgnoreSlotIndex, CarStatus status) const {
  return FindSlot([=](const CarSlot& slot) {
    const auto& car = slot.car();
    return car && car->Data->id == id && car->Status == status && slot.SlotIndex != IgnoreSlotIndex;
  });
}

CarSlot* GarageLayer::GetCarSlotWithCarKey(int carKey) const {
  return FindSlot([=](const CarSlot& slot) { return slot.car() && slot.car()->UniqueKey == carKey; });
}

}  // namespace torqlet
