/*
 * Draws one cell of the collection book: the car's picture, a dot for each stage of its chain and
 * a badge for waiting rewards. Show stores the car, the chain and the click handler, which
 * Refresh, StageCar and onClick then read, so it must come first and needs a car that is not null.
 */
#include "screens/collection/CarGuideInventoryCell.h"

#include <algorithm>

#include "data/tables/CarTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "game/widgets/CarPictures.h"
#include "player/progress/RecordManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

bool IsRewardWaiting(int carID) {
  // A car without a record has not earned a reward, so it does not count as waiting.
  const auto record = RecordManager::Instance().GetCollectCar(carID);
  return record && !record->IsGainReward;
}

}  // namespace

TQ_BIND(CarGuideInventoryCell, m_iconSprite, m_badgeObject, m_selectObject, m_dotSprits, onClick);

void CarGuideInventoryCell::Show(std::shared_ptr<const torqlet::CarData> data, ClickAction onClickAction,
                                 std::vector<int> flowList) {
  m_data = std::move(data);
  m_onClickAction = std::move(onClickAction);
  m_flowList = std::move(flowList);

  const RecordManager& records = RecordManager::Instance();
  DrawCollectedCar(m_iconSprite, *m_data, records.isCollectCar(m_data->id));
  // The chain and the row of dots may differ in length; the shorter one ends the loop.
  for (std::size_t stage = 0; stage < std::min(m_flowList.size(), m_dotSprits.size()); ++stage) {
    m_dotSprits[stage]->SetImage(records.isCollectCar(m_flowList[stage]) ? DOT_ON_FILE_NAME : DOT_OFF_FILE_NAME);
  }
  Refresh();
}

std::shared_ptr<const CarData> CarGuideInventoryCell::StageCar(int stage) const {
  return stage >= 0 && stage < std::ssize(m_flowList) ? CarTable::GetData(m_flowList[stage]) : nullptr;
}

void CarGuideInventoryCell::Refresh() {
  // The cell's own car is asked separately, because a normal car has an empty chain.
  m_badgeObject->SetActive(IsRewardWaiting(m_data->id) || std::ranges::any_of(m_flowList, IsRewardWaiting));
}

void CarGuideInventoryCell::onClick() {
  PlayClick();
  if (m_onClickAction) m_onClickAction(*this);
}

}  // namespace torqlet
