#pragma once

#include <memory>
#include <vector>

#include "data/Types.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class CarGuideInventoryCell;
class CarInfoUI;
class CarTeamUI;
class Skeleton;
class SliderScrollView;
class znUIButton;
struct CarData;

/// A page of the collection book: a grid of cars, the details of the selected one, and the diamonds that it pays once
/// it is collected. On the rare page a cell stands for a whole chain, and a carousel goes through its stages.
class CarGuideLayer : public KWBehaviour {
  TQ_COMPONENT(CarGuideLayer, KWBehaviour);

 public:
  void SetVisible(bool visible) { SetActive(visible); }
  void select(CarGuideInventoryCell& cell);
  /// Changes the details and the reward, and leaves the selected cell as it is.
  void select(std::shared_ptr<const CarData> car);
  void Refresh();
  void onClickReward();

 protected:
  void HandleStart() override;

 private:
  void FillCells();
  void FillPanel(int stage, SceneObject& panel);
  std::shared_ptr<const CarData> StageCar(int stage) const;

  GarageType type = GarageType::None;
  Ref<CarInfoUI> m_carInfoUI;
  Ref<CarTeamUI> m_carTeamUI;
  std::vector<Ref<CarGuideInventoryCell>> m_cells;
  Ref<SceneObject> MenuBadgeObject, m_rewardCompleteCoverObject;
  Ref<znUIButton> m_rewardButton;
  Ref<Skeleton> m_rewardEffectSkeleton;
  /// Only the rare page has one.
  Ref<SliderScrollView> m_sliderScrollView;

  std::shared_ptr<const CarData> m_selectCarData;
  Ref<CarGuideInventoryCell> m_selectCell;
};

}  // namespace torqlet
