#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/ui/widgets/WidgetTest.h"
#include "ui/extras/lists/ListGridBase.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

/// The view shows three rows.
class ListGridBaseTest : public WidgetTest {
 protected:
  ListGridBase::Rows NewRows(int count) {
    rows.clear();
    for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<ListDataBase>());
    return rows;
  }

  /// The indices of the cells in the view, each of which has to hold its own row.
  std::vector<int> InView() const {
    std::vector<int> indices;
    for (const ListObjectBase* cell : Root().GetAllInChildren<ListObjectBase>()) {
      if (!cell->IsActive()) continue;
      EXPECT_EQ(cell->data, rows.at(cell->index));
      if (view.ScreenRect().Contains(cell->Object().ToScreen().origin)) indices.push_back(cell->index);
    }
    std::ranges::sort(indices);
    return indices;
  }

  ListGridBase& list = Make<ListGridBase>(R"(<scroll-view size="100 300"><object component="ListGridBase" at="0 100">
      <prototype field="listItem"><object component="ListObjectBase" size="100 100"/></prototype>
    </object></scroll-view>)");
  ScrollView& view = *Root().Get<ScrollView>();
  ListGridBase::Rows rows;
};

TEST_F(ListGridBaseTest, RowsAppearOneByOneAndThenTheViewMovesToTheOneAskedFor) {
  list.setData(NewRows(100), 50);
  Wait(0.1);
  EXPECT_THAT(InView(), ElementsAre(0, 1));
  EXPECT_FALSE(view.scrollEnabled);
  Wait(3);
  EXPECT_THAT(InView(), ElementsAre(50, 51, 52));
  EXPECT_TRUE(view.scrollEnabled);

  list.SetSelectedIndex(500);
  Wait(2);
  EXPECT_THAT(InView(), ElementsAre(97, 98, 99));
  list.SetSelectedIndex(10, 1);
  Wait(2);
  EXPECT_THAT(InView(), ElementsAre(9, 10, 11));
  EXPECT_EQ(Root().GetAllInChildren<ListObjectBase>().size(), 9u);
}

TEST_F(ListGridBaseTest, AnUpdateFollowsTheEndOnlyWhileItShows) {
  list.setData(NewRows(10));
  Wait(2);
  list.UpdateData(NewRows(20));
  Wait(2);
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2));

  list.UpdateData(NewRows(20), 19);
  Wait(2);
  list.UpdateData(NewRows(30));
  Wait(2);
  EXPECT_THAT(InView(), ElementsAre(19, 20, 21));
}

TEST_F(ListGridBaseTest, AShrinkingListComesBackIntoView) {
  list.setData(NewRows(30), 29);
  Wait(3);
  for (const int count : {2, 1, 0}) {
    list.UpdateData(NewRows(count));
    Wait(2);
    EXPECT_EQ(std::ssize(InView()), count);
  }
}

}  // namespace
}  // namespace torqlet
