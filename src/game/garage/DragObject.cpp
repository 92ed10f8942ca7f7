/*
 * Moves the car icon and decides what a drop does. In a drag, Step waits for the pointer to be
 * released and then calls Drop; in a flight, it moves the icon towards its slot. A drop that
 * returns true ends the drag at once, and one that returns false turns it into a flight. Both end
 * through the manager's HideDragObject, which calls Hide here and also forgets the selected slot.
 */
#include "game/garage/DragObject.h"

#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Camera.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "game/GameLayer.h"
#include "game/garage/CarSlot.h"
#include "game/garage/DragManager.h"
#include "game/garage/GarageUI.h"
#include "game/garage/znDragScript.h"
#include "game/hud/GameUI.h"
#include "game/race/TrackObject.h"
#include "game/widgets/CarPictures.h"
#include "player/garage/CarManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "ui/AlertManager.h"
#include "ui/dialogs/WarningPopup.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

// In world units.
constexpr float kFlightSpeed = 5;
constexpr float kHomeDistance = 0.1f;

}  // namespace

TQ_BIND(DragObject, m_carIconSprites, m_znDragScriptUpdate, m_ingameCamera);

void DragObject::Show(CarSlot& slot) {
  Take(slot);
  m_isReturnAction = false;
  m_znDragScriptUpdate->Play();
}

void DragObject::ShowReturnAnimation(CarSlot& slot, Vec2 pt) {
  Take(slot);
  Object().SetWorldPosition(pt);
  FlyHome();
}

void DragObject::Hide() {
  m_slot = nullptr;
  m_car = nullptr;
  SetActive(false);
}

void DragObject::Take(CarSlot& slot) {
  m_slot = slot;
  m_car = slot.car();
  if (!m_car) return;
  SetActive(true);
  for (int atlas = 0; atlas < std::ssize(m_carIconSprites); ++atlas) {
    Sprite& icon = *m_carIconSprites[atlas];
    // A sprite's position in the list is its atlas number, so at most one stays on, and none does
    // if the car's number has no sprite.
    icon.SetActive(atlas == m_car->Data->AtlasNum);
    if (!icon.IsActive()) continue;
    DrawCarIcon(&icon, *m_car->Data);
    icon.Object().SetScale(m_car->Data->IconScale);
  }
}

void DragObject::FlyHome() {
  m_isReturnAction = true;
  // The drag script has to stop, or it could pull the icon to the pointer while Step moves it
  // home.
  m_znDragScriptUpdate->End();
  m_slot->Refresh();
  PlayEffect("car_return");
}

void DragObject::Step(float seconds) {
  DragManager& manager = *DragManager::Find();
  // Compares the car objects and not their ids, so another car of the same kind in the slot also
  // ends the drag.
  if (!m_slot || m_slot->car() != m_car) return manager.HideDragObject();

  if (m_isReturnAction) {
    // Read anew in each step, so the flight follows a slot that moves. A step of 0.02 seconds
    // covers 5 × 0.02 = 0.1 units.
    const Vec2 home = m_slot->Object().WorldPosition();
    const Vec2 position = MoveTowards(Object().WorldPosition(), home, kFlightSpeed * seconds);
    Object().SetWorldPosition(position);
    if (Length(home - position) < kHomeDistance) manager.HideDragObject();
  } else if (!Input::Instance().IsHeld()) {
    // A quick flick moves the pointer in the very step that releases it.
    m_znDragScriptUpdate->Follow();
    if (Drop(Object().WorldPosition())) {
      manager.HideDragObject();
    } else {
      FlyHome();
    }
  }
}

bool DragObject::Drop(Vec2 point) {
  const TrackObject* track = GameLayer::Find()->SelectTrackObject();
  // The track comes first, then the sell zone, then the slots, so a point within reach of two of
  // them goes to the earlier.
  if (track && track->IsNearDistanceStartingPoint(m_ingameCamera, point)) return DropOnTrack();
  if (GameUI::Find()->IsNearDistanceSell(point)) {
    OfferSale();
    // False although a sale is on offer: the car flies home and stays in its slot until the player
    // confirms.
    return false;
  }
  CarSlot* target = DragManager::Find()->GetNearDistanceDragSpot(point, m_slot->Type, m_car->Data->TeamID);
  if (!target || target == m_slot.Get() || target->isLock) return false;
  const bool hasLanded = DropOnSlot(*target);
  // SetCar does not save, and a swap calls it on two slots. Saving once after both records their
  // new places together.
  CarManager::Instance().SaveCarData();
  return hasLanded;
}

bool DragObject::DropOnTrack() {
  // The status changes only after the layer has accepted the car, so a refused one goes on waiting
  // in its slot.
  if (!GameLayer::Find()->PlayCar(m_car, true)) {
    AlertManager::Show(AlertType::Warning, LangPack::Get("AlertWarningTrackSlot"));
    return false;
  }
  m_car->SetStatus(CarStatus::Play);
  m_slot->Refresh();
  PlayEffect("car_start");
  return true;
}

bool DragObject::DropOnSlot(CarSlot& target) {
  // A copy, because car() returns a reference to the slot's own pointer. Through a reference,
  // `other` would become m_car after the first SetCar below, and the swap would lose the target's
  // car.
  const std::shared_ptr<Car> other = target.car();
  // A drop that does nothing says why.
  if (!target.isEmpty() && !other) return Refuse("AlertWarningBoxInSlot");
  if (other && other->Status != CarStatus::Wait) return Refuse("AlertWarningCarRacing");
  if (other && other->Data->id == m_car->Data->id) return GarageUI::Find()->MergeCar(target, *m_slot, false) != nullptr;

  target.SetCar(m_car);
  // For an empty target `other` is null and this clears the old slot, so the same lines serve a
  // move and a swap.
  m_slot->SetCar(other);
  PlayEffect("hero_merge_iron");
  return true;
}

bool DragObject::Refuse(std::string_view reasonKey) {
  AlertManager::Show(AlertType::Warning, LangPack::Get(reasonKey));
  return false;
}

void DragObject::OfferSale() {
  // The flight home ends in Hide, which clears m_slot and m_car, perhaps before the player
  // answers. The sale therefore keeps its own slot and car.
  m_sellCarSlot = m_slot;
  PopupUI::ShowPopup(
      PopupType::WarningPopup,
      std::make_shared<WarningPopupData>(LangPack::Get("WarningSellCar"), LangPack::Get("WarningSellCarTitle")),
      Guard([this, car = m_car] { sellCar(car); }));
}

void DragObject::sellCar(const std::shared_ptr<Car>& car) {
  // Emptied at once, so that a repeated confirmation finds nothing to sell. The check below also
  // drops the sale if the car has merely moved to another slot.
  CarSlot* slot = std::exchange(m_sellCarSlot, nullptr);
  if (!slot || slot->car() != car) return;

  PlayEffect("buy");
  QuestManager::Instance().AddQuestValue(QuestType::CarSell, 1, car->Data->id);
  AchievementManager::Instance().AddAchievementValue(AchievementType::CarSell, 1);
  GameUI::Find()->ShowSellCoinEffect(car->Data->SellGold);
  Wealth::Instance().AddGold(car->Data->SellGold);
  CarManager::Instance().RemoveCar(car);
  slot->Clear();
  // Sent after the slot has been cleared, so that a box waiting for room can find it empty.
  Broadcast("RefreshDropCarBox");
}

}  // namespace torqlet
