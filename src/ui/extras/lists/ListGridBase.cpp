/*
 * Shows a list of any length with a few cells that are used again and again. setData parks the old
 * cells and starts Drawing, in which Step adds one cell at a time. End lasts a single step and
 * scrolls to the wanted row, and in Idle the middle cells follow the view. UpdateData fills in all
 * the cells at once and goes straight to End.
 */
#include "ui/extras/lists/ListGridBase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/scene/Bind.h"
#include "framework/util/CategoryLog.h"

namespace torqlet {
namespace {

constexpr float kSecondsBetweenCells = 0.07f;
constexpr int kSpareCellsEachSide = 2;
/// The end counts as showing while at least this much of the last cell does.
constexpr float kEndShare = 0.3f;

}  // namespace

TQ_BIND(ListGridBase, cellWidth, cellHeight, listItem, endLineObject);

void ListGridBase::HandleCreated() {
  mScrollView = Object().GetInParents<ScrollView>();
  if (!mScrollView) throw std::invalid_argument("A ListGridBase has to be inside a scroll view");
}

int ListGridBase::currentIndex() const {
  return static_cast<int>(std::floor(Scrolled() / CellSize()));
}

int ListGridBase::WantedCellCount() const {
  const int visible = static_cast<int>(std::ceil(ViewExtent() / CellSize()));
  // Four spare cells, plus one each for the first and last row: a view of 450 with cells of 100
  // wants 5 + 4 + 2 = 11, or fewer if there are fewer rows.
  return std::min(visible + 2 * kSpareCellsEachSide + 2, LastIndex() + 1);
}

int ListGridBase::FirstMiddleIndex() const {
  const int middleCount = WantedCellCount() - 2;
  // The middle block starts one row before the view, but stays between the two fixed cells. With
  // 100 rows and 9 middle cells it starts at 1 to 90, so it ends at row 98 at the latest.
  return std::max(1, std::min(currentIndex() - 1, LastIndex() - middleCount));
}

void ListGridBase::setData(Rows rows, int index) {
  if (!listItem) return Log::e("listItem is Null");
  ReleaseCells();
  mDataList = std::move(rows);
  // Row 0 needs no scrolling, as the list starts at the top.
  m_endIndex = index != 0 ? std::optional(index) : std::nullopt;
  mScrollView->SetOffset({0, 0});
  mScrollView->scrollEnabled = false;
  if (endLineObject && !m_endLine) {
    m_endLine = endLineObject.Instantiate(Object());
    m_endLine->position = IsHorizontal() ? Vec2{-ViewExtent(), 0} : Vec2{0, -ViewExtent()};
  }
  m_untilNextCell = 0;
  mStatus = Status::Drawing;
}

void ListGridBase::UpdateData(Rows rows, int index) {
  if (mStatus != Status::Idle || mListObjectList.empty() || rows.empty()) return setData(std::move(rows));
  // This has to be worked out before the rows are replaced. With 20 rows of 100 in a view of 450,
  // the end counts as showing beyond 1900 + 30 - 450 = 1480.
  const bool sawEnd = DistanceOf(LastIndex()) + kEndShare * CellSize() - ViewExtent() < Scrolled();
  // LastIndex still counts the old rows here, so the view goes to the former last row, with the
  // new ones after it.
  if (index == kFollowEnd && sawEnd && rows.size() > mDataList.size()) index = LastIndex();

  mDataList = std::move(rows);
  const float end = DistanceOf(LastIndex() + 1);
  // The offset is set before the cells are added, because AddCell picks their rows by it. The
  // limit matters when the list has become shorter.
  mScrollView->SetOffset(-Direction() * std::min(Scrolled(), end));
  ReleaseCells();
  while (std::ssize(mListObjectList) < WantedCellCount()) AddCell();

  if (index == kFollowEnd && end - ViewExtent() < Scrolled()) index = LastIndex();
  m_endIndex = index != kFollowEnd ? std::optional(index) : std::nullopt;
  mStatus = Status::End;
}

void ListGridBase::SetSelectedIndex(int index, float align, float strength) {
  if (mDataList.empty()) return;
  // With a view of 450 and cells of 100, `align` 1 stops 175 before the row and 2 stops 350 before
  // it. The clamp below keeps the view within the list.
  const float wanted = DistanceOf(std::clamp(index, 0, LastIndex())) - (ViewExtent() - CellSize()) / 2 * align;
  const float farthest = std::max(0.f, DistanceOf(LastIndex() + 1) - ViewExtent());
  mScrollView->SpringTo(-Direction() * std::clamp(wanted, 0.f, farthest), strength);
}

void ListGridBase::ResetPosition() {
  for (int i = 1; i + 1 < std::ssize(mListObjectList); ++i) Move(*mListObjectList[i], i);
}

void ListGridBase::setAllItemImgLoad() {
  for (const auto& cell : mListObjectList) Send(*cell, cell->index);
}

void ListGridBase::Step(float seconds) {
  if (mStatus == Status::Drawing) {
    if ((m_untilNextCell -= seconds) > 0) return;
    m_untilNextCell = kSecondsBetweenCells;
    // Once the count is reached, scrolling is allowed and the next step does the pending scroll.
    if (std::ssize(mListObjectList) < WantedCellCount()) return AddCell();
    mScrollView->scrollEnabled = true;
    mStatus = Status::End;
  } else if (mStatus == Status::End) {
    mStatus = Status::Idle;
    if (m_endIndex) SetSelectedIndex(*m_endIndex);
  } else {
    FollowView();
  }
}

// Cells are parked from the back and AddCell takes the one parked last, so the former first cell
// becomes the first again.
void ListGridBase::ReleaseCells() {
  for (; !mListObjectList.empty(); mListObjectList.pop_back()) {
    mListObjectList.back()->Hide();
    mCashListObjectList.push_back(mListObjectList.back());
  }
}

void ListGridBase::AddCell() {
  if (mCashListObjectList.empty()) mCashListObjectList.emplace_back(listItem.Instantiate<ListObjectBase>(Object()));
  ListObjectBase& cell = *mCashListObjectList.back();
  mCashListObjectList.pop_back();

  const int number = static_cast<int>(mListObjectList.size());
  mListObjectList.emplace_back(cell);
  cell.Show();
  // With 11 cells for 100 rows at the top, the cells get row 0, rows 1 to 9, and row 99.
  Send(cell, number == 0 ? 0 : number == WantedCellCount() - 1 ? LastIndex() : FirstMiddleIndex() + number - 1);
}

void ListGridBase::Move(ListObjectBase& cell, int index) {
  cell.Object().position = Direction() * DistanceOf(index);
}

// `index` has to be a row of mDataList, since the subscript is not checked. The cell learns its
// index and its data before it is told to load.
void ListGridBase::Send(ListObjectBase& cell, int index) {
  Move(cell, index);
  cell.Object().SendMessage("setIndex", index);
  cell.Object().SendMessage("SetData", mDataList[index]);
  cell.Object().SendMessage("setLoad");
}

void ListGridBase::FollowView() {
  const int middleCount = static_cast<int>(mListObjectList.size()) - 2;
  const int first = FirstMiddleIndex();
  for (int i = 1; i <= middleCount; ++i) {
    ListObjectBase& cell = *mListObjectList[i];
    // Gives each middle cell the one row in the block that matches its present row modulo the
    // block's size, so cells still in range keep theirs. With 9 cells and the block moving from 1
    // to 3, row 1 becomes 3 + 7 = 10 and row 2 becomes 11, while 3 to 9 stay. Adding middleCount
    // makes a negative remainder positive.
    const int index = first + ((cell.index - first) % middleCount + middleCount) % middleCount;
    if (index == cell.index) {
      Move(cell, index);
    } else {
      Send(cell, index);
      // The last cell never changes its row, so this is its one cue to load again while the list scrolls.
      mListObjectList.back()->Object().SendMessage("setLoad");
    }
  }
}

}  // namespace torqlet
