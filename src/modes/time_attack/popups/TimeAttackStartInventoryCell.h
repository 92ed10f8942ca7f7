#pragma once

#include "modes/deck/SelectMinicarInventoryCell.h"

namespace torqlet {

/// An inventory cell that is marked, and cannot be picked, once its kind of car has cleared a floor today.
class TimeAttackStartInventoryCell : public SelectMinicarInventoryCell {
  TQ_COMPONENT(TimeAttackStartInventoryCell, SelectMinicarInventoryCell);

 public:
  void Show(std::shared_ptr<torqlet::Car> car, SelectAction onSelect) override;
  void onClick() override;

 private:
  Ref<SceneObject> m_usedObject;
};

}  // namespace torqlet
