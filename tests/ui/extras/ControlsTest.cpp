#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/widgets/ProgressBar.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/extras/controls/CheckBoxTools.h"
#include "ui/extras/controls/PaginationUI.h"
#include "ui/extras/controls/znToggleButtons.h"
#include "ui/extras/controls/znUIDropDownMenu.h"
#include "ui/extras/controls/znUILabelProgressBar.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

class ControlsTest : public WidgetTest {
 protected:
  std::function<void(int)> Recorder() {
    return [this](int index) { reported.push_back(index); };
  }

  std::vector<int> reported;
};

TEST_F(ControlsTest, AToggleGroupReportsOnlyANewSelection) {
  auto& group = Make<znToggleButtons>(R"(<grid component="znToggleButtons"><repeat count="2" from="0">
      <sprite image="btn_gray" component="znToggleButton" index="$i" click="onClick"/></repeat></grid>)");
  group.changeCallback.Connect(Recorder());
  for (const char* button : {"znToggleButton#0", "znToggleButton#1", "znToggleButton#1"}) Tap(button);
  EXPECT_THAT(reported, ElementsAre(0, 1));
  EXPECT_THAT(Images(), ElementsAre("btn_gray", "btn_yellow_m"));
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(ControlsTest, ARadioGroupStartsOnItsMarkedItemAndKeepsOneChecked) {
  auto& group = Make<CheckBoxTools>(R"(<grid component="CheckBoxTools"><repeat each="false true">
      <object component="CheckBoxItem" isStartCheck="$i" size="50 50" click="onClickButton">
        <sprite field="m_selectObject" image="sign_check"/>
      </object></repeat></grid>)");
  EXPECT_EQ(group.GetIndex(), 1);
  group.SelectCallback.Connect(Recorder());
  for (const char* item : {"CheckBoxItem#1", "CheckBoxItem#0", "CheckBoxItem#0"}) Tap(item);
  EXPECT_THAT(reported, ElementsAre(0));
  EXPECT_EQ(Images().size(), 1u);
}

TEST_F(ControlsTest, PageDotsStopAtTheFirstAndTheLast) {
  auto& dots = Make<PaginationUI>(R"(<grid component="PaginationUI">
      <prototype field="m_item"><object component="PaginationItemUI"/></prototype></grid>)");
  dots.Show(3, 0);
  dots.PreviousSelect();
  for (int i = 0; i < 4; ++i) dots.NextSelect();
  dots.PreviousSelect();
  for (const PaginationItemUI* dot : Root().GetAllInChildren<PaginationItemUI>()) reported.push_back(dot->isSelect());
  EXPECT_THAT(reported, ElementsAre(0, 1, 0));
}

TEST_F(ControlsTest, ALabelledBarCutsItsNumberButNotItsLength) {
  Make<znUILabelProgressBar>(R"(<bar component="znUILabelProgressBar" label="m_valueLabel"/>)").ShowUI(7.9f, 10);
  EXPECT_EQ(Shown(), "7/10");
  EXPECT_FLOAT_EQ(Root().Get<ProgressBar>()->Value(), 0.79f);
}

TEST_F(ControlsTest, ADropDownTakesTheEntryTappedAndMarksItWhenReopened) {
  auto& menu = Make<znUIDropDownMenu>(R"(<object component="znUIDropDownMenu">
      <label name="opener" component="znUIDropDownMenuMoreItem" size="100 40" click="onClickButton"/>
      <grid field="m_contentBox" active="false"><repeat count="3" from="0">
        <label component="znUIDropDownMenuItem" Index="$i" text="entry $i" size="90 40" click="onClickButton"/>
      </repeat></grid></object>)");
  menu.setSelectCallback(Recorder());
  Tap(Named("opener"));
  EXPECT_FALSE(Named("opener").IsActive());
  Tap("znUIDropDownMenuItem#2");
  EXPECT_THAT(reported, ElementsAre(2));
  EXPECT_EQ(Shown(), "entry 2");
  EXPECT_FALSE(IsVisible("znUIDropDownMenuItem"));

  Tap(Named("opener"));
  EXPECT_FALSE(Visible<znUIDropDownMenuItem>(0).IsSelected());
  EXPECT_TRUE(Visible<znUIDropDownMenuItem>(2).IsSelected());
}

}  // namespace
}  // namespace torqlet
