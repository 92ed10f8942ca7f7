#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

namespace torqlet {

class ScrollView;

/// A cell of a CUIListView, and the item that it stands for.
struct CListViewItem {
  int m_Index = 0;
  Ref<SceneObject> object;
};

/// A list of any length that keeps only the cells which fill its scroll view, and a few spare lines. Cells that scroll
/// out come back at the other end, and the owner fills them again. As many fit side by side as the view has room for.
///
///     <scroll-view component="CUIListView" field="m_ListView" size="600 400" m_ItemSize="600 84" m_ItemPadding="0 8">
///       <prototype field="m_Item">...</prototype>
///     </scroll-view>
class CUIListView : public Component {
  TQ_COMPONENT(CUIListView, Component);

 public:
  /// Fills a cell, which is visible by then, for the item of that index.
  std::function<void(int index, SceneObject& cell)> OnUpdateItem;
  std::function<int()> OnGetItemCount;

  /// Makes the cells anew, then Reset.
  void Init();
  /// Sets both functions first: `Init<MailCell>([this] { return Count(); }, [this](int i, MailCell& cell) { ... })`.
  template <class Cell>
  void Init(std::function<int()> count, std::function<void(int, Cell&)> fill) {
    OnGetItemCount = std::move(count);
    OnUpdateItem = [fill = std::move(fill)](int index, SceneObject& cell) { fill(index, *cell.Get<Cell>()); };
    Init();
  }
  /// Goes back to the first item and fills every cell.
  void Reset();
  /// Fills every cell again where it is, after the items or their number have changed.
  void Refresh();
  void Clear();

  /// Glides to the item, but not beyond the ends of the list. Ignores an index past the last.
  void SetFocus(int index);
  /// The length of all lines together.
  float GetContentsSize() const;
  /// The cell that stands for the item just now, or null.
  SceneObject* GetItem(int index) const;
  /// By rising index.
  const std::vector<CListViewItem>& GetList() const { return m_listItem; }

 private:
  // A line is a row of a vertical list and a column of a horizontal one.
  int Axis() const { return m_bHorizontal ? 0 : 1; }
  Vec2 TotalItemSize() const { return m_ItemSize + m_ItemPadding; }
  int ItemCount() const { return OnGetItemCount ? OnGetItemCount() : 0; }
  int LineCount() const { return (ItemCount() + m_cellsPerLine - 1) / m_cellsPerLine; }
  Vec2 PositionOf(int index) const;

  void OnMove();
  void Fill(const CListViewItem& item);
  void PlaceEnd();

  /// The scroll view, when it is not on this object.
  Ref<ScrollView> m_ItemList;
  Template m_Item;
  Vec2 m_ItemSize{100, 100}, m_ItemPadding{0, 0};
  int m_AddRowORColumn = 2;
  /// Raises the first row of a vertical list.
  float m_InitDistanceY = 0;
  /// Stands in the place after the last item.
  Ref<SceneObject> m_lastObject;

  std::vector<CListViewItem> m_listItem;
  Vec2 m_InitPosition{0, 0};
  int m_cellsPerLine = 1, m_linesInPool = 0;
  bool m_bHorizontal = false;
};

}  // namespace torqlet
