#pragma once

#include <memory>
#include <vector>

#include "modes/deck/SelectMinicarInventoryCell.h"

namespace torqlet {

class ScrollViewGrid;

/// One team's tab of a deck picker: a cell for each of PickableCars.
class SelectMinicarLayer : public KWBehaviour {
  TQ_COMPONENT(SelectMinicarLayer, KWBehaviour);

 public:
  int TeamID = 0;

  virtual void Init(const SelectMinicarInventoryCell::SelectAction& onSelect);
  virtual void Show();
  virtual void Hide() { SetActive(false); }
  /// The cells whose car is that racer's.
  std::vector<SelectMinicarInventoryCell*> GetCells(int characterID) const;

 private:
  Ref<ScrollViewGrid> m_grid;
  Ref<SceneObject> m_emptyObject;

  std::vector<Ref<SelectMinicarInventoryCell>> m_cells;
  std::vector<std::shared_ptr<Car>> m_datas;
};

}  // namespace torqlet
