/*
 * Checks the widgets that fill cells from a template: a list that reuses a few cells for many
 * items, a grid that adds cells on request, and a carousel that shows its pages on two panels. The
 * list tests share the fixture's count, which the list reads through a callback, so a test can
 * change the number of items after Init. Cells show their index as text, and InView turns that
 * text back into numbers for the cells that overlap the view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/lists/CUIListView.h"
#include "ui/widgets/lists/ScrollViewGrid.h"
#include "ui/widgets/lists/SliderScrollView.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

class ListWidgetsTest : public WidgetTest {
 protected:
  /// Its cells take 100 by 100, and each shows the index that it was filled for.
  CUIListView& MakeList(std::string_view attributes) {
    auto& list =
        Make<CUIListView>(Format(R"(<scroll-view component="CUIListView" m_ItemSize="90 90" m_ItemPadding="10 10" {0}>
        <prototype field="m_Item"><label size="90 90"/></prototype>
        <object name="end" field="m_lastObject"/>
      </scroll-view>)",
                                 attributes));
    // The callbacks hold the fixture and not a copy of count, so a new count is there to be read
    // at the next Refresh.
    list.Init<Label>([this] { return count; }, [](int index, Label& cell) { cell.SetText(std::to_string(index)); });
    return list;
  }

  ScrollView& View() const { return *Root().Get<ScrollView>(); }

  /// What the cells in the view show, sorted.
  std::vector<int> InView() const {
    std::vector<int> indices;
    for (const Label* cell : Root().GetAllInChildren<Label>()) {
      if (cell->IsActive() && !cell->ScreenRect().Intersection(View().ScreenRect()).IsEmpty()) {
        indices.push_back(std::stoi(cell->Text()));
      }
    }
    // Reused cells need not stand in index order in the tree, so the indices are sorted before
    // they are compared.
    std::ranges::sort(indices);
    return indices;
  }

  int count = 20;
};

TEST_F(ListWidgetsTest, AFewCellsShowEveryItemWhereverTheViewStands) {
  count = 41;
  for (const std::string_view shape : {R"(size="200 540")", R"(size="540 200" movement="horizontal")"}) {
    const CUIListView& list = MakeList(shape);
    // With a pitch of 100 and cells of 90, a view of 540 can touch seven rows at once, and two
    // cells a row make 14.
    EXPECT_EQ(list.GetList().size(), 14u);
    for (const int scrolled : {0, 37, 90, 180, 290, 1560, 1490, 710, 640, 10}) {
      // The offset carries both directions, so one line serves both shapes: the content moves left
      // in one and up in the other. 1560 is the far end, 21 rows of 100 less the view's 540, and
      // the later offsets walk back from there.
      View().SetOffset(Vec2{-scrolled, scrolled});
      std::vector<int> expected;
      for (int index = 0; index < count; ++index) {
        // Repeats the layout by hand: two items share a row, and a cell of 90 sits 5 inside its
        // pitch of 100. At 90, row 0 has its top at -85 and row 6 at 515, so both still show.
        const int top = index / 2 * 100 + 5 - scrolled;
        if (top + 90 > 0 && top < 540) expected.push_back(index);
      }
      EXPECT_EQ(InView(), expected) << shape << " at " << scrolled;
    }
  }
}

TEST_F(ListWidgetsTest, FocusStopsAtTheEndAndAShrunkListComesBack) {
  CUIListView& list = MakeList(R"(size="100 500")");
  list.SetFocus(20);
  Wait(1);
  // With 20 items the last index is 19, so a focus on 20 leaves the view where it was.
  EXPECT_EQ(View().Offset().y, 0);
  list.SetFocus(19);
  Wait(2);
  EXPECT_THAT(InView(), ElementsAre(15, 16, 17, 18, 19));
  EXPECT_FALSE(list.GetItem(0));

  count = 3;
  // The view stands at the far end, beyond what three items fill, so Refresh also has to bring it
  // back.
  list.Refresh();
  Wait(2);
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
  EXPECT_EQ(Named("end").position.y, -100);
}

TEST_F(ListWidgetsTest, ResetGoesBackToTheTopAndInitReplacesTheCells) {
  CUIListView& list = MakeList(R"(size="100 300")");
  View().SetOffset({0, 900});
  list.Reset();
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
  list.Init();
  // Cells kept from the first Init would raise this number.
  EXPECT_EQ(Root().GetAllInChildren<Label>().size(), 5u);
}

TEST_F(ListWidgetsTest, AGridAddsCellsUntilItIsCleared) {
  auto& grid = Make<ScrollViewGrid>(R"(<grid component="ScrollViewGrid" cell="100 50">
      <prototype field="scrollViewItem"><label/></prototype></grid>)");
  grid.Create(2);
  // Create gives back the new cells alone, so at(0) is the third one. Three cells of 100 centred
  // on the grid stand at -100, 0 and 100.
  EXPECT_EQ(grid.Create<Label>(1).at(0)->Object().position.x, 100);
  grid.Clear();
  grid.Create(1);
  EXPECT_THAT(Places(Root()), ElementsAre(0));
}

TEST_F(ListWidgetsTest, ACarouselBringsInThePanelJustFilledAndLocksItsArrowsAtTheEnds) {
  auto& slider = Make<SliderScrollView>(R"(<object component="SliderScrollView" MAX="3" size="400 200">
      <object name="panels"><repeat count="2">
        <label><tween-position field="m_tweenPositions" duration="0.3" enabled="false"/></label>
      </repeat></object>
      <slider-arrow name="left" side="left" field="m_leftArrowButton" click="onClickLeft" at="-240 0"/>
      <slider-arrow name="right" side="right" field="m_rightArrowButton" click="onClickRight" at="240 0"/>
      <slider-dots count="3"/>
    </object>)");
  slider.OnChange.Connect([](int page, SceneObject& panel) { panel.Get<Label>()->SetText(std::to_string(page)); });
  Tap(Named("left"));
  EXPECT_EQ(slider.Index(), 0);

  Tap(Named("right"));
  Tap(Named("right"));
  Wait(0.5);
  // Two panels take turns over three pages: page 1 goes to the second panel, page 2 to the first
  // again, and the one left behind rests 500 to the left.
  EXPECT_THAT(Places(Named("panels")), ElementsAre(0, -500));
  EXPECT_EQ(Shown(), "2");
  EXPECT_EQ(Images().back(), SliderScrollView::DOT_ON_FILE_NAME);
  Tap(Named("right"));
  EXPECT_EQ(slider.Index(), 2);

  Tap(Named("left"));
  slider.Reset();
  Wait(0.5);
  // Reset comes while the step back to page 1 is still sliding, and the panels must end at their
  // starting places all the same.
  EXPECT_THAT(Places(Named("panels")), ElementsAre(0, 500));
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace torqlet
