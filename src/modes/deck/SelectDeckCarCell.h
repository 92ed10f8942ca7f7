#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace torqlet {

class Car;
class GradeUI;
class Label;
class SelectMinicarInventoryCell;
class Sprite;

/// One leg of a relay deck: its laps, and the car chosen to drive them.
class SelectDeckCarCell : public Component {
  TQ_COMPONENT(SelectDeckCarCell, Component);

 public:
  using SlotAction = std::function<void(SelectDeckCarCell&)>;

  /// The leg, from 0.
  int Index = 0;

  const std::shared_ptr<torqlet::Car>& Car() const { return m_car; }
  /// Where the car was picked; null for an empty slot.
  SelectMinicarInventoryCell* SelectInventoryCell() const;

  void Init(SlotAction onSelect, SlotAction onDelete);
  void Show(int laps);
  /// Takes the cell and its car.
  void SetTimeAttackStartInventoryCell(SelectMinicarInventoryCell* cell);
  void SetCar(std::shared_ptr<torqlet::Car> car);
  /// Also forgets the cell.
  void UnselectInventoryCell();
  void Clear();
  void Select();
  void Unselect();

 private:
  void onClick();
  void onClickDelete();

  Ref<Sprite> m_bgSprite, m_carSprite;
  Ref<GradeUI> m_gradeUI;
  Ref<SceneObject> m_selectObject, m_deleteObject, m_emptyObject;
  Ref<Label> m_goalLabel;
  std::string m_frameSpriteNameOn = "frame_league_car_on";
  std::string m_frameSpriteNameOff = "frame_league_car_off";

  SlotAction m_selectCallback, m_deleteCallback;
  std::shared_ptr<torqlet::Car> m_car;
  Ref<SelectMinicarInventoryCell> m_inventoryCell;
};

}  // namespace torqlet
