/*
 * Sums up the results of a purchase and arranges them in up to three centred rows. ShowResults
 * merges equal kinds and shows or hides the cells; LayOut then sizes the frame and places the rows
 * by what is active. That order matters, because the layout knows the results only through the
 * active state of the cells.
 */
#include "screens/shop/PurchaseResultPopup.h"

#include <algorithm>
#include <utility>

#include "data/Numbers.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "player/util/Icons.h"
#include "screens/shop/PurchaseResultCell.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kRowHeight = 138;
// The frame's height with one row; each further row adds kRowHeight.
constexpr float kOneRowFrame = 368;
constexpr float kGoodsPerRow = 2;
constexpr float kOthersPerRow = 5;

}  // namespace

TQ_BIND(PurchaseResultPopup, m_titleLabel, m_bgSprite, m_goldCell, m_cashCell, m_carCells, m_otherCells, m_otherObject,
        m_contentObject, m_descLabel, m_grid, m_goodsRow, m_header, m_footer);

void PurchaseResultPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("effect_fireworks");
  if (const auto data = info.Data<PurchaseResultPopupData>()) {
    m_titleLabel->SetText(data->title);
    m_descLabel->SetText(data->desc.empty() ? LangPack::Get("PurchaseCompleteDesc") : data->desc);
    ShowResults(data->result);
  }
  // Runs even without data, so the frame then fits whatever the template has active.
  LayOut();
  Base::SetPopupInfo(info);
}

void PurchaseResultPopup::ShowResults(const std::vector<RewardResult>& results) {
  // Each kind in the order it was met, with its count: each car a pool grants is a result of its own.
  std::vector<RewardResult> cars, others;
  // Two results are of one kind if both type and ID match. Two cars with the same ID and a value
  // of 1 each become one entry with the value 2.
  const auto add = [](std::vector<RewardResult>& kinds, const RewardResult& result) {
    const auto kind = std::ranges::find_if(
        kinds, [&](const RewardResult& seen) { return seen.RewardType == result.RewardType && seen.ID == result.ID; });
    if (kind == kinds.end()) return kinds.push_back(result);
    kind->Value = SaturatedSum(kind->Value, result.Value);
  };
  std::int64_t gold = 0, diamonds = 0;
  for (const RewardResult& result : results) {
    // Dropped before the merge, so a kind that gets into a list has an amount to show, and a list
    // that is not empty means a visible row.
    if (result.Value <= 0) continue;
    if (result.RewardType == RewardType::Gold) {
      gold = SaturatedSum<std::int64_t>(gold, result.Value);
    } else if (result.RewardType == RewardType::Diamond) {
      diamonds = SaturatedSum<std::int64_t>(diamonds, result.Value);
    } else {
      add(result.RewardType == RewardType::Car ? cars : others, result);
    }
  }
  // These two cells are only shown here and not hidden, which relies on their hidden start.
  if (gold > 0) m_goldCell->Show(Amount(gold), TQUtil::GetRewardName(RewardType::Gold, 0, gold));
  if (diamonds > 0) m_cashCell->Show(Amount(diamonds), TQUtil::GetRewardName(RewardType::Diamond, 0, diamonds));
  for (std::size_t i = 0; i < m_carCells.size(); ++i) {
    if (i < cars.size()) {
      m_carCells[i]->Show(TQUtil::GetRewardIcon(RewardType::Car, cars[i].ID), Amount(cars[i].Value),
                          TQUtil::GetRewardName(RewardType::Car, cars[i].ID, cars[i].Value));
    } else {
      m_carCells[i]->Hide();
    }
  }
  for (std::size_t i = 0; i < m_otherCells.size(); ++i) {
    if (i < others.size()) {
      m_otherCells[i]->Show(TQUtil::GetRewardIcon(others[i].RewardType, others[i].ID), Amount(others[i].Value),
                            TQUtil::GetRewardName(others[i].RewardType, others[i].ID, others[i].Value));
    } else {
      m_otherCells[i]->Hide();
    }
  }
  m_contentObject->SetActive(gold > 0 || diamonds > 0 || !cars.empty());
  // With 8 other kinds the scale below is 5 / 8 = 0.625. The lower bound of 1 avoids a division by
  // zero when there are none.
  m_otherObject->SetActive(!others.empty());
  // More than a row holds share it at a smaller size.
  m_otherObject->scale =
      Vec2(1, 1) * std::min(1.f, kOthersPerRow / static_cast<float>(std::max<std::size_t>(others.size(), 1)));
  m_grid->Reposition();
}

// Counts the goods row by its cells and not by m_goodsRow, which LayOut switches only after this
// call. Three rows give 368 + 2 * 138 = 644; no row at all still gives the 368 of one.
float PurchaseResultPopup::FrameHeight() const {
  const int rows =
      (m_goldCell->IsActive() ? 1 : 0) + (m_otherObject->IsActive() ? 1 : 0) +
      (std::ranges::any_of(m_carCells, [](const auto& cell) { return cell->IsActive(); }) || m_cashCell->IsActive()
           ? 1
           : 0);
  return kOneRowFrame + kRowHeight * static_cast<float>(std::max(rows, 1) - 1);
}

void PurchaseResultPopup::LayOut() {
  const float height = FrameHeight();
  m_bgSprite->SetSize({m_bgSprite->Size().x, height});
  // Positions are measured from the frame's centre: at a height of 644 the header sits at 322 and
  // the footer at -322.
  m_header->position.y = height / 2;
  m_footer->position.y = -height / 2;

  // Diamonds count as one of the goods. With three kinds of car they make 4, and the row is scaled
  // to 2 / 4 = 0.5.
  const auto goods = std::ranges::count_if(m_carCells, [](const auto& cell) { return cell->IsActive(); }) +
                     (m_cashCell->IsActive() ? 1 : 0);
  m_goodsRow->SetActive(goods > 0);
  // Two goods fill the row; more share it at a smaller size.
  m_goodsRow->scale = Vec2(1, 1) * std::min(1.f, kGoodsPerRow / static_cast<float>(std::max<std::ptrdiff_t>(goods, 1)));
  m_goodsRow->Get<Grid>()->Reposition();
  // Listed from top to bottom. Inactive rows are removed so that they leave no gap, which is why
  // m_goodsRow had to be switched above.
  std::vector<SceneObject*> rows{m_goodsRow.Get(), &m_goldCell->Object(), m_otherObject.Get()};
  std::erase_if(rows, [](const SceneObject* row) { return !row->IsActive(); });
  // The top row's place when the rows are centred on 0: three rows go to 138, 0 and -138, two to
  // 69 and -69, and a single one to 0.
  float y = kRowHeight * static_cast<float>(std::ssize(rows) - 1) / 2;
  // The exchange yields the current height for this row and leaves y one row lower for the next.
  for (SceneObject* row : rows) row->position.y = std::exchange(y, y - kRowHeight);
}

}  // namespace torqlet
