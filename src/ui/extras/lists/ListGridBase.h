#pragma once

#include <optional>
#include <vector>

#include "engine/templates/Template.h"
#include "engine/widgets/ScrollView.h"
#include "ui/extras/lists/ListObjectBase.h"

namespace torqlet {

/// A single row or column of any length inside a scroll view, with its origin at the centre of the first cell. The
/// first and the last row each keep a cell, which gives the view its ends; a few more move with the view to show the
/// rows between. New rows appear one after another, and the view cannot be scrolled until all have.
class ListGridBase : public Component {
  TQ_COMPONENT(ListGridBase, Component);

 public:
  using Rows = std::vector<ListRow>;

  /// For UpdateData: keep showing the end if it shows now.
  static constexpr int kFollowEnd = -1;

  /// Shows the rows from the top, then scrolls to `index`.
  void setData(Rows rows, int index = 0);
  /// Changes the rows where the view stands, then scrolls to `index`. It is a setData while the list is not yet drawn.
  virtual void UpdateData(Rows rows, int index = kFollowEnd);
  /// Glides to the row. `align` 0 puts it first in the view, 1 in the middle and 2 last.
  void SetSelectedIndex(int index, float align = 0, float strength = kScrollStrength);
  void GoScrollTop() { SetSelectedIndex(0); }
  /// Puts the middle cells back at the top, without sending them anything.
  void ResetPosition();
  /// Sends every cell its row again.
  void setAllItemImgLoad();

  ScrollView::Movement currentMovement() const { return mScrollView->movement; }
  /// The first row in the view.
  int currentIndex() const;

 protected:
  void HandleCreated() override;
  void Step(float seconds) override;

 private:
  enum class Status { Idle, Drawing, End };

  static constexpr float kScrollStrength = 13;

  // Distances run along the list from its first row: down, or to the right.
  bool IsHorizontal() const { return currentMovement() == ScrollView::Movement::Horizontal; }
  Vec2 Direction() const { return IsHorizontal() ? Vec2{1, 0} : Vec2{0, -1}; }
  float CellSize() const { return IsHorizontal() ? cellWidth : cellHeight; }
  float DistanceOf(int index) const { return CellSize() * static_cast<float>(index); }
  float ViewExtent() const { return IsHorizontal() ? mScrollView->Size().x : mScrollView->Size().y; }
  float Scrolled() const { return IsHorizontal() ? -mScrollView->Offset().x : mScrollView->Offset().y; }
  int LastIndex() const { return static_cast<int>(mDataList.size()) - 1; }
  int WantedCellCount() const;
  int FirstMiddleIndex() const;

  void ReleaseCells();
  void AddCell();
  void Move(ListObjectBase& cell, int index);
  void Send(ListObjectBase& cell, int index);
  void FollowView();

  float cellWidth = 100, cellHeight = 100;
  Template listItem;
  /// Stands one view's length from the origin.
  Template endLineObject;

  Ref<ScrollView> mScrollView;
  Ref<SceneObject> m_endLine;
  Rows mDataList;
  /// In use: the first cell, the middle ones, and the last.
  std::vector<Ref<ListObjectBase>> mListObjectList;
  std::vector<Ref<ListObjectBase>> mCashListObjectList;
  Status mStatus = Status::Idle;
  float m_untilNextCell = 0;
  /// The row to scroll to once the cells are in place.
  std::optional<int> m_endIndex;
};

}  // namespace torqlet
