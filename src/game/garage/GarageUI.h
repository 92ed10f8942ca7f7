#pragma once

#include <memory>
#include <vector>

#include "data/Types.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

class Car;
class CarBox;
class CarSlot;
class GarageLayer;
class Tween;
class TweenHeight;
class Widget;
class znToggleButtonsB;
enum class CarStatus : std::int32_t;

/// The garage panel: its pages and their tabs, and the board's side of every purchase and merge. Page 0 holds the
/// normal cars and page t the rare cars of team t. What a merge yields is up to CarManager.
class GarageUI : public UI_Singleton<GarageUI> {
  TQ_COMPONENT(GarageUI, UI_Singleton<GarageUI>);

 public:
  /// Fills the pages from the saved game, once that is loaded.
  void Init();
  void Refresh() override;
  void RefreshSavedReward();
  void SelectMenu(int index);

  /// The panel opens with an animation and closes at once.
  void Show();
  void Hide();

  // All three give null when there is no such page or slot.
  CarSlot* GetCarSlot(GarageType type, int teamID, int slotIndex) const;
  CarSlot* GetCarSlot(GarageType type, int carID, int ignoreSlotIndex, CarStatus status) const;
  CarSlot* GetCarSlotWithCarKey(GarageType type, int teamID, int carKey) const;

  /// Shows a car or box that has just been given a slot, with its entrance. Returns that slot.
  CarSlot* ShowNewCar(const std::shared_ptr<Car>& car);
  void ShowNewCarBox(const std::shared_ptr<CarBox>& box);

  /// Merges the car of `material` into that of `base`. None when the merge is refused, which leaves both in place.
  std::shared_ptr<Car> MergeCar(CarSlot& base, CarSlot& material, bool isAuto);
  /// Merges the lowest pair of waiting normal cars. False when there is none; only the quick-merge button says so, as
  /// the upgrade's loop waits in silence for the next pair.
  bool AutoMergeCar();
  void OnChangeAutoMergeBuff();

 private:
  GarageLayer* Page(GarageType type, int teamID) const;
  void selectLayer(int index);
  void ShowSelectedPage(bool animation);
  void SetOpenParts(bool isOpen);
  void FinishedTweenHeight();
  void FinishedTweenHeight2();
  Routine MergeAutomatically();

  std::vector<Ref<GarageLayer>> m_layers;
  Ref<znToggleButtonsB> m_menu;
  Ref<SceneObject> m_layerObject;
  /// These two show while the panel is closed.
  Ref<SceneObject> m_touchObject, HideButtonObject;
  Ref<TweenHeight> m_tweenHeight;
  Ref<Widget> m_bgSprite;
  Ref<SceneObject> m_topTrans;
  std::vector<Ref<Tween>> m_openEffectTweenScales;
  Ref<SceneObject> m_savedRewardObject;

  int m_menuIndex = 0;
};

}  // namespace torqlet
