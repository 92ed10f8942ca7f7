/*
 * Builds small templates of rows, labels and columns and compares the positions their aligners
 * give with sums worked out by hand. Make builds the tree, calls on its components change the
 * layout, and Places reads back where the active children lie. The AlignTools tests take a Step
 * after a change before they read, while the label and column tests read straight after Set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/layout/AlignTools.h"
#include "ui/widgets/layout/TQHorizontalMenuAlign.h"
#include "ui/widgets/layout/znHorizontalLabelAlign.h"
#include "ui/widgets/layout/znVerticalAlignItem.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using LayoutWidgetsTest = WidgetTest;

TEST_F(LayoutWidgetsTest, ARowPacksItsVisibleMembersAtTheirMeasuredSizes) {
  auto& row = Make<AlignTools>(R"(<object component="AlignTools">
      <object size="80 10" scale="0.5"/>
      <object size="500 10" active="false"/>
      <object size="30 10" component="AlignItem" FixedSize="60 0"/>
      <object size="20 10"/>
    </object>)");
  // The members span 40 (80 at half scale), 60 and 20 with gaps of 30, so they cover 0 to 40, 70
  // to 130 and 160 to 180. The inactive one takes neither room nor a gap.
  EXPECT_THAT(Places(Root()), ElementsAre(20, 100, 170));
  row.SetAllign(AlignTools::Align::Right);
  Step();
  EXPECT_THAT(Places(Root()), ElementsAre(-160, -80, -10));
  row.alignVerticle = true;
  row.SetAllign(AlignTools::Align::Center);
  Step();
  EXPECT_THAT(Places(Root()), ElementsAre(-70, 10, 80));
  // The 0 in FixedSize leaves the height at the widget's own 10: heights 5, 10 and 10 with two
  // gaps make 85, which starts at -42.5.
  EXPECT_THAT(Places(Root(), 1), ElementsAre(-40, -2.5, 37.5));
}

TEST_F(LayoutWidgetsTest, ALabelCountsAsWhatItPrintsOnceItsRowIsShown) {
  auto& label = Make<Label>(R"(<object component="AlignTools" margin="5" active="false">
      <label size="400 40" align="right"/>
      <object name="next" size="20 20"/>
    </object>)");
  label.SetText("1,200");
  Root().SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(label.Object().position.x + label.PrintedRect().min.x, 0);
  // The printed width, the margin of 5 and half of the neighbour's 20; the label's own width of
  // 400 plays no part.
  EXPECT_FLOAT_EQ(Named("next").position.x, label.PrintedSize().x + 15);
}

TEST_F(LayoutWidgetsTest, LabelsLineUpByTheirWidgets) {
  Make<znHorizontalLabelAlign>(R"(<object component="znHorizontalLabelAlign" side="Center" Margin="10">
      <label size="100 20" pivot="left"/><label size="60 20" pivot="left"/>
    </object>)")
      .Set();
  // Left pivots make these left edges: 100 + 10 + 60 is 170, so the row starts at -85 and the
  // second label at -85 + 110.
  EXPECT_THAT(Places(Root()), ElementsAre(-85, 25));
}

TEST_F(LayoutWidgetsTest, TheSelectedTabIsWiderAlsoWhenChosenBeforeTheRowShows) {
  Make<TQHorizontalMenuAlign>(R"(<object component="TQHorizontalMenuAlign" DefaultWidth="100" SelectWidth="150"
      Interval="10" active="false"><object/><object/><object name="last"/></object>)")
      .Reposition(1);
  Root().SetActive(true);
  Step();
  // The wider second tab pushes the third on: 110 + 150 + 10.
  EXPECT_THAT(Places(Root()), ElementsAre(0, 110, 270));
  EXPECT_EQ(Named("last").scale.x, 0.8f);
}

TEST_F(LayoutWidgetsTest, CellsOfDifferentHeightsStackDownward) {
  Make<znVerticalAlignItem>(R"(<object><repeat each="100 40 60">
      <object component="znVerticalAlignItem" Height="$i"/></repeat></object>)");
  znVerticalAlignTools::Set(Root().GetAllInChildren<znVerticalAlignItem>(), 10);
  // Neighbouring centres are half of both heights and the interval apart: 50 + 10 + 20, then 20 +
  // 10 + 30.
  EXPECT_THAT(Places(Root(), 1), ElementsAre(0, -80, -140));
}

}  // namespace
}  // namespace torqlet
