#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Bind.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/extras/touch/AxisControllerBase.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

class TouchListener : public Component {
  TQ_COMPONENT(TouchListener, Component);

 public:
  void TouchBegan() { heard += "began "; }
  void TouchEnd() { heard += "end "; }

  std::string heard;
};
TQ_BIND(TouchListener, TouchBegan, TouchEnd);

class ScriptedFingers : public AxisControllerBase {
  TQ_COMPONENT(ScriptedFingers, AxisControllerBase);

 public:
  std::vector<Touch> CurrentTouches() override { return fingers; }

  std::vector<Touch> fingers;
};
TQ_BIND(ScriptedFingers);

class AxisControllerTest : public WidgetTest {
 protected:
  AxisControllerBase& MakeController() {
    return Make<AxisControllerBase>(R"(<camera component="AxisControllerBase" field="TouchCamera">
        <object component="TouchListener" size="100 100" touch="true"/></camera>)");
  }

  void Stroke(Vec2 to, double seconds) {
    Send({Kind::PointerDown, {0, 0}});
    Send({Kind::PointerMove, to});
    Wait(seconds);
    Send({Kind::PointerUp, to});
  }
};

TEST_F(AxisControllerTest, OnlyAQuickStrokeOfSomeLengthIsASwipe) {
  std::vector<Vec2> swipes;
  MakeController().OnSwipe.Connect([&](Vec2 direction) { swipes.push_back(direction); });
  Stroke({30, 0}, 0.3);
  Stroke({7, 0}, 0.1);
  Stroke({-10, 3}, 0.1);
  Stroke({20, 20}, 0.1);
  Stroke({-20, -20}, 0.1);
  EXPECT_THAT(swipes, ElementsAre(Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}));
}

TEST_F(AxisControllerTest, TheStickPointsAgainstTheDragPastADeadZoneAndReturnsOnRelease) {
  const AxisControllerBase& controller = MakeController();
  Send({Kind::PointerDown, {0, 0}});
  Send({Kind::PointerMove, {15, 0}});
  EXPECT_EQ(controller.AxisX(), 0);
  Send({Kind::PointerMove, {64, 0}});
  EXPECT_NEAR(controller.AxisX(), -0.5, 0.01);
  Send({Kind::PointerMove, {500, 0}});
  EXPECT_NEAR(controller.AxisX(), -1, 1e-6);
  Send({Kind::PointerUp, {500, 0}});
  EXPECT_EQ(controller.AxisX(), 0);
}

TEST_F(AxisControllerTest, AnObjectHearsOfTheEndOnlyWhenTheTouchEndsOnIt) {
  MakeController();
  Stroke({200, 0}, 0);
  Stroke({20, 0}, 0);
  EXPECT_EQ(Visible<TouchListener>().heard, "began began end ");
}

TEST_F(AxisControllerTest, ASecondFingerHoldsTheStickAndALostOneIsDropped) {
  auto& controller = Make<ScriptedFingers>(R"(<object component="ScriptedFingers" checkMultiTouch="true"/>)");
  const auto touch = [&](std::vector<Touch> fingers) {
    controller.fingers = std::move(fingers);
    Step();
    return controller.AxisY();
  };
  using enum TouchPhase;
  touch({{3, Began, {0, 0}}});
  EXPECT_EQ(touch({{3, Moved, {0, 300}}, {4, Began, {9, 9}}}), 0);
  EXPECT_GT(touch({{3, Moved, {0, 0}}, {4, Ended, {9, 9}}}), 0.9);
  touch({{5, Moved, {0, 0}}});
  EXPECT_FALSE(controller.touchInfo().visited);
}

}  // namespace
}  // namespace torqlet
