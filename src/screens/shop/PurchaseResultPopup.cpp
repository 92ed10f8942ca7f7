#include "screens/shop/PurchaseResultPopup.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "player/util/Icons.h"
#include "screens/shop/PurchaseResultCell.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kRowHeight = 138;
constexpr float kOneRowFrame = 368;
constexpr float kTwoRowFrame = kOneRowFrame + kRowHeight;
constexpr float kThreeRowFrame = kTwoRowFrame + kRowHeight;
constexpr float kGoodsPerRow = 2;

}  // namespace

TQ_BIND(PurchaseResultPopup, m_titleLabel, m_bgSprite, m_goldCell, m_cashCell, m_carCells, m_teambadgeCells,
        m_teamBadgeObject, m_contentObject, m_grid, m_goodsRow, m_header, m_footer);

void PurchaseResultPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("effect_fireworks");
  if (const auto data = info.Data<PurchaseResultPopupData>()) {
    m_titleLabel->SetText(data->title);
    ShowResults(data->result);
  }
  LayOut();
  Base::SetPopupInfo(info);
}

void PurchaseResultPopup::ShowResults(const std::vector<RewardResult>& results) {
  std::size_t badgeCells = 0;
  // Each kind of car in the order it was met, with its count: each car a pool grants is a result of its own.
  std::vector<std::pair<int, std::int64_t>> cars;
  for (const RewardResult& result : results) {
    (result.RewardType == RewardType::TeamBadge ? m_teamBadgeObject : m_contentObject)->SetActive(true);
    if (result.RewardType == RewardType::TeamBadge && badgeCells < m_teambadgeCells.size()) {
      m_teambadgeCells[badgeCells++]->Show(TQUtil::GetWealthIcon(WealthType::TeamBadge, result.ID),
                                           Amount(result.Value));
    } else if (result.RewardType == RewardType::Gold) {
      m_goldCell->Show(Amount(result.Value));
    } else if (result.RewardType == RewardType::Diamond) {
      m_cashCell->Show(Amount(result.Value));
    } else if (result.RewardType == RewardType::Car) {
      const auto kind = std::ranges::find(cars, result.ID, &std::pair<int, std::int64_t>::first);
      if (kind == cars.end()) {
        cars.emplace_back(result.ID, result.Value);
      } else {
        kind->second += result.Value;
      }
    }
  }
  for (std::size_t i = 0; i < m_carCells.size(); ++i) {
    if (i < cars.size()) {
      m_carCells[i]->Show(TQUtil::GetRewardIcon(RewardType::Car, cars[i].first), Amount(cars[i].second));
    } else {
      m_carCells[i]->Hide();
    }
  }
  for (std::size_t i = badgeCells; i < m_teambadgeCells.size(); ++i) m_teambadgeCells[i]->Hide();
  m_grid->Reposition();
}

float PurchaseResultPopup::FrameHeight() const {
  if (m_teamBadgeObject->IsActive() == m_contentObject->IsActive()) return kThreeRowFrame;
  return m_goldCell->IsActive() ? kTwoRowFrame : kOneRowFrame;
}

void PurchaseResultPopup::LayOut() {
  const float height = FrameHeight();
  m_bgSprite->SetSize({m_bgSprite->Size().x, height});
  m_header->position.y = height / 2;
  m_footer->position.y = -height / 2;

  const auto goods = std::ranges::count_if(m_carCells, [](const auto& cell) { return cell->IsActive(); }) +
                     (m_cashCell->IsActive() ? 1 : 0);
  m_goodsRow->SetActive(goods > 0);
  // Two goods fill the row; more share it at a smaller size.
  m_goodsRow->scale = Vec2(1, 1) * std::min(1.f, kGoodsPerRow / static_cast<float>(std::max<std::ptrdiff_t>(goods, 1)));
  m_goodsRow->Get<Grid>()->Reposition();
  std::vector<SceneObject*> rows{m_goodsRow.Get(), &m_goldCell->Object(), m_teamBadgeObject.Get()};
  std::erase_if(rows, [](const SceneObject* row) { return !row->IsActive(); });
  float y = kRowHeight * static_cast<float>(std::ssize(rows) - 1) / 2;
  for (SceneObject* row : rows) row->position.y = std::exchange(y, y - kRowHeight);
}

}  // namespace torqlet
