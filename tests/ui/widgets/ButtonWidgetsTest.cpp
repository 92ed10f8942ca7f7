#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TouchArea.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/buttons/CountingButtonUI.h"
#include "ui/widgets/buttons/ToggleSwitch.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using ButtonWidgetsTest = WidgetTest;

TEST_F(ButtonWidgetsTest, ALockedButtonTurnsGreyKeepsItsIconAndTakesNoTaps) {
  auto& button = Make<znUIButton>(R"(<price-button click="onClick"/>)");
  int clicks = 0;
  button.OnClick.Connect([&](znUIButton&) { ++clicks; });
  button.SetIconSpriteName("icon_bill");
  button.SetIconSpriteName("");
  button.SetEnabled(false);
  EXPECT_THAT(Images(), ElementsAre("button_locked", "icon_bill"));
  Tap(Root());
  EXPECT_EQ(clicks, 0);

  button.SetEnabled(true);
  button.SetValueEnabled(false);
  Tap(Root());
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(Root().GetInChildren<Label>()->color, kWhite);
}

TEST_F(ButtonWidgetsTest, EveryTabTakesTapsAndOnlyANewOneIsAChange) {
  auto& tabs = Make<znToggleButtonsB>(R"(<tabs><repeat count="3"><tab/></repeat></tabs>)");
  std::vector<int> changes;
  int clicks = 0;
  tabs.OnChange.Connect([&](int index) { changes.push_back(index); });
  tabs.OnClick.Connect([&] { ++clicks; });
  EXPECT_THAT(Images(), ElementsAre("button_sky", "button_raised", "button_raised"));

  tabs.SetSelectIndex(1);
  for (const char* tab : {"znUIButton#1", "znUIButton#0", "znUIButton#2"}) Tap(tab);
  EXPECT_THAT(changes, ElementsAre(0, 2));
  EXPECT_EQ(clicks, 3);
  EXPECT_THAT(Images(), ElementsAre("button_raised", "button_raised", "button_sky"));
}

TEST_F(ButtonWidgetsTest, AStepperStopsAtItsEndsBeforeItWraps) {
  auto& stepper = Make<CountingButtonUI>(R"(<stepper Max="10" Increment="6"/>)");
  std::vector<int> counts;
  stepper.OnChange.Connect([&](int count) { counts.push_back(count); });
  for (int i = 0; i < 3; ++i) Tap("CountingButtonUI.onPressPlus");
  for (int i = 0; i < 3; ++i) Tap("CountingButtonUI.onPressMinus");
  EXPECT_THAT(counts, ElementsAre(7, 10, 1, 10, 4, 1));
}

TEST_F(ButtonWidgetsTest, AHeldStepperRepeatsAfterHalfASecondUntilReleased) {
  auto& stepper = Make<CountingButtonUI>("<stepper/>");
  Hold("CountingButtonUI.onPressPlus", 0.4);
  Wait(1);
  EXPECT_EQ(Shown(), "2");
  Hold("CountingButtonUI.onPressPlus", 1);
  Wait(1);
  EXPECT_NEAR(stepper.Count(), 18, 1);
}

TEST_F(ButtonWidgetsTest, ASwitchShowsANewStateOnlyOnceItsOwnerAgrees) {
  auto& toggle = Make<ToggleSwitch>("<toggle-switch/>");
  const auto off = Images();
  Tap(Root());
  EXPECT_TRUE(toggle.isOn);
  EXPECT_EQ(Images(), off);

  toggle.setStatus(false);
  toggle.onClickCallback.Connect([&](bool on) { toggle.setStatus(on); });
  Tap(Root());
  EXPECT_NE(Images(), off);
}

}  // namespace
}  // namespace torqlet
