/*
 * Runs one garage type's page of the collection book. FillCells hands the cars to the cells, and a
 * click on a cell selects it, which shows its car in the info and team panels and resets the
 * slider. The slider then moves through the stages of the selected cell's chain and changes the
 * shown car without changing the cell. Refresh brings the reward button and the badges up to date
 * with RecordManager.
 */
#include "screens/collection/CarGuideLayer.h"

#include <map>

#include "data/tables/CarTable.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "game/widgets/CarInfoUI.h"
#include "game/widgets/CarPictures.h"
#include "player/progress/RecordManager.h"
#include "screens/collection/CarGuideInventoryCell.h"
#include "screens/collection/CarTeamUI.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/lists/SliderScrollView.h"

namespace torqlet {

TQ_BIND(CarGuideLayer, type, m_carInfoUI, m_carTeamUI, m_cells, MenuBadgeObject, m_rewardCompleteCoverObject,
        m_rewardButton, m_rewardEffectSkeleton, m_sliderScrollView, onClickReward);

void CarGuideLayer::HandleStart() {
  FillCells();
  if (!m_sliderScrollView) return;
  m_sliderScrollView->OnChange.Connect(*this, [this](int stage, SceneObject& panel) { FillPanel(stage, panel); });
  // Past the ends of the chain StageCar gives null, which select ignores, so the last car stays
  // shown.
  m_sliderScrollView->OnFInishedChange.Connect(*this, [this](int stage) { select(StageCar(stage)); });
}

void CarGuideLayer::FillCells() {
  auto chains = CarTable::GetRareCarFlow();
  const CarTable::Rows cars = CarTable::GetDataWithGarageType(type, true);
  const auto onClick = [this](CarGuideInventoryCell& cell) { select(cell); };
  for (std::size_t i = 0; i < m_cells.size(); ++i) {
    m_cells[i]->SetActive(i < cars.size());
    // A car that begins no chain gets an empty list from the lookup, which the cell takes as a
    // normal car. The lookup can insert, so the chains are held in a local variable that is not
    // const.
    if (i < cars.size()) m_cells[i]->Show(cars[i], onClick, chains[cars[i]->id]);
  }
  if (!cars.empty()) select(*m_cells.front());
}

void CarGuideLayer::select(CarGuideInventoryCell& cell) {
  // Clicking the selected cell again changes nothing, even if the slider has moved on to a later
  // stage.
  if (m_selectCell.Get() == &cell) return;
  if (m_selectCell) m_selectCell->Unselect();
  select(cell.CarData());
  m_selectCell = cell;
  cell.Select();
  // Comes after m_selectCell is set, since the slider's handlers look up their stages through that
  // cell.
  if (m_sliderScrollView) m_sliderScrollView->Reset();
}

void CarGuideLayer::select(std::shared_ptr<const CarData> car) {
  if (!car || car == m_selectCarData) return;
  m_selectCarData = std::move(car);
  m_carInfoUI->Show(m_selectCarData);
  m_carTeamUI->Show(*m_selectCarData, RecordManager::Instance().isCollectCar(m_selectCarData->id));
  Refresh();
}

void CarGuideLayer::Refresh() {
  const RecordManager& records = RecordManager::Instance();
  if (m_selectCarData) {
    const auto record = records.GetCollectCar(m_selectCarData->id);
    m_rewardCompleteCoverObject->SetActive(record && record->IsGainReward);
    m_rewardButton->SetValue(Amount(m_selectCarData->CollectRewardDia));
    // The reward can be claimed only with a record whose value is above 0 and whose reward has not
    // been taken.
    m_rewardButton->SetEnabled(record && record->Value > 0 && !record->IsGainReward);
  }
  // Stands outside the check because it covers all cars of this garage type, not just the selected
  // one.
  MenuBadgeObject->SetActive(records.ValidRewardCollectCar(type));
}

void CarGuideLayer::onClickReward() {
  // Without a selected car, or when the record manager refuses the reward, there is no sound,
  // redraw or effect.
  if (!m_selectCarData || !RecordManager::Instance().OnRewardCollectCar(m_selectCarData)) return;
  PlayEffect("buy");
  Refresh();
  // The claimed car may be a later stage, but the badge belongs to the cell and stays on while
  // another car of the chain has a reward waiting.
  m_selectCell->Refresh();
  m_rewardEffectSkeleton->Show();
}

void CarGuideLayer::FillPanel(int stage, SceneObject& panel) {
  PlayEffect("wheel_out");
  // A panel with no stage behind it keeps its picture.
  if (const auto car = StageCar(stage)) {
    DrawCollectedCar(panel.Get<Sprite>(), *car, RecordManager::Instance().isCollectCar(car->id));
  }
}

std::shared_ptr<const CarData> CarGuideLayer::StageCar(int stage) const {
  return m_selectCell ? m_selectCell->StageCar(stage) : nullptr;
}

}  // namespace torqlet
