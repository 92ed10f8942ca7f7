/*
 * Shows a long list through a small pool of cells that change their index and place as the view
 * moves. Init measures the view, works out the grid and builds the pool; Reset numbers the cells
 * from 0 and Refresh fills them. From then on OnMove hands cells that fell out of the window to
 * the items entering it. Every position comes from PositionOf, which relies on the line size and
 * start point that Init sets. The pool stays sorted by index, so its front cell tells where the
 * window begins.
 */
#include "ui/widgets/lists/CUIListView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Bind.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {
namespace {

constexpr float kFocusStrength = 8;

// Rounds to the nearest count, at least 1, so that later divisions by the cells per line are
// valid. A room of 400 and a cell of 92 give 4.
int CellsIn(float room, float cell) {
  return cell > 0 ? std::max(1, static_cast<int>(std::nearbyint(room / cell))) : 1;
}

}  // namespace

TQ_BIND(CUIListView, m_ItemList, m_Item, m_ItemSize, m_ItemPadding, m_AddRowORColumn, m_InitDistanceY, m_lastObject);

void CUIListView::Init() {
  Clear();
  if (!PartOf(*this, m_ItemList) || !m_Item) return;
  // Init may run again on the same list, and a second connection would call OnMove twice per move.
  m_ItemList->Moved.Disconnect(*this);
  m_ItemList->Moved.Connect(*this, [this] { OnMove(); });

  const Rect view = m_ItemList->LocalRect();
  const Vec2 total = TotalItemSize();
  m_bHorizontal = m_ItemList->movement == ScrollView::Movement::Horizontal;
  m_cellsPerLine = CellsIn(view.Size()[1 - Axis()], total[1 - Axis()]);
  m_linesInPool = CellsIn(view.Size()[Axis()], total[Axis()]) + m_AddRowORColumn;
  // Centres the line across the view: three cells 200 wide put the first one 200 left of the
  // centre.
  const Vec2 halfLine = total * static_cast<float>(m_cellsPerLine - 1) / 2.f;
  m_InitPosition = m_bHorizontal ? Vec2{view.min.x + total.x / 2, view.Centre().y + halfLine.y}
                                 : Vec2{view.Centre().x - halfLine.x, view.max.y - total.y / 2 + m_InitDistanceY};

  for (int index = 0; index < m_cellsPerLine * m_linesInPool; ++index) {
    m_listItem.push_back({index, m_Item.Instantiate(m_ItemList->Object())});
  }
  Reset();
}

void CUIListView::Reset() {
  if (m_listItem.empty()) return;
  for (int index = 0; CListViewItem & item : m_listItem) item.m_Index = index++;
  m_ItemList->SetOffset({0, 0});
  Refresh();
}

void CUIListView::Refresh() {
  if (m_listItem.empty()) return;
  for (const CListViewItem& item : m_listItem) Fill(item);
  PlaceEnd();
}

void CUIListView::Clear() {
  // The list is already empty when the first cell is destroyed.
  for (const CListViewItem& item : std::exchange(m_listItem, {})) {
    if (item.object) item.object->Destroy();
  }
}

Vec2 CUIListView::PositionOf(int index) const {
  const int line = index / m_cellsPerLine, place = index % m_cellsPerLine;
  return m_InitPosition + TotalItemSize() * (m_bHorizontal ? Vec2{line, -place} : Vec2{place, -line});
}

void CUIListView::Fill(const CListViewItem& item) {
  // The pool can be larger than the list. Cells past the last item still get an index and a place,
  // but are hidden and not passed to the owner.
  const bool exists = item.m_Index < ItemCount();
  item.object->name = std::to_string(item.m_Index);
  item.object->position = PositionOf(item.m_Index);
  item.object->SetActive(exists);
  if (exists && OnUpdateItem) OnUpdateItem(item.m_Index, *item.object);
}

void CUIListView::PlaceEnd() {
  const int count = ItemCount();
  if (m_lastObject) m_lastObject->position = PositionOf(count);
  // A last object with a widget takes up a place of its own, so the bounds reach one place
  // further. An empty list still gets bounds of one cell.
  const int last = m_lastObject && m_lastObject->Get<Widget>() ? count : std::max(count - 1, 0);
  m_ItemList->contentBounds =
      Rect::Around(PositionOf(0), TotalItemSize()).Union(Rect::Around(PositionOf(last), TotalItemSize()));
}

void CUIListView::OnMove() {
  const int pool = static_cast<int>(m_listItem.size());
  if (pool == 0 || TotalItemSize()[Axis()] <= 0) return;

  // The pool is kept centred on the view, as far as the ends of the list allow.
  const Vec2 travelled = (m_ItemList->ViewRect().Centre() - m_InitPosition) * Vec2{1, -1};
  const float centreLine = travelled[Axis()] / TotalItemSize()[Axis()];
  const int wanted = static_cast<int>(std::lround(centreLine - static_cast<float>(m_linesInPool - 1) / 2));
  const int first = std::clamp(wanted, 0, std::max(0, LineCount() - m_linesInPool)) * m_cellsPerLine;
  if (first == m_listItem.front().m_Index) return;

  for (CListViewItem& item : m_listItem) {
    // Moves an index by whole pool lengths into the new window; adding the pool again keeps the
    // remainder from being negative. With 8 cells and a first index of 2, cell 0 becomes 8 and
    // cell 1 becomes 9, while 2 to 7 stay and are not filled again.
    const int index = first + ((item.m_Index - first) % pool + pool) % pool;
    if (std::exchange(item.m_Index, index) != index) Fill(item);
  }
  std::ranges::sort(m_listItem, {}, &CListViewItem::m_Index);
}

float CUIListView::GetContentsSize() const {
  const float lines = static_cast<float>(LineCount()) * TotalItemSize()[Axis()];
  return m_bHorizontal ? lines : lines - m_ItemPadding.y;
}

void CUIListView::SetFocus(int index) {
  if (m_listItem.empty() || index >= ItemCount()) return;
  const float view = m_ItemList->Size()[Axis()];
  const float halfPadding = m_ItemPadding[Axis()] / (m_bHorizontal ? -2.f : 2.f);
  const int line = index / m_cellsPerLine;
  const float lineInMiddle = std::max(0.f, TotalItemSize()[Axis()] * static_cast<float>(line) - view / 2);
  // The outer limit holds the view at the start when the contents are shorter than it.
  const float distance = std::max(0.f, std::min(lineInMiddle, GetContentsSize() - view) + halfPadding);
  m_ItemList->SpringTo({-distance, distance}, kFocusStrength);
}

SceneObject* CUIListView::GetItem(int index) const {
  const auto found = std::ranges::find(m_listItem, index, &CListViewItem::m_Index);
  return found != m_listItem.end() ? found->object.Get() : nullptr;
}

}  // namespace torqlet
