/*
 * Runs the motion widgets on the test clock and checks their positions, opacity or pictures at
 * chosen moments. Waits are placed just before or after a change is due, so the numbers pin down
 * when a phase begins and ends. End values are compared exactly, since a motion has to land on its
 * target and not merely near it. Several tests also check what follows the end: a callback, a
 * hidden object or a second motion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Texture.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/extras/motion/AutoSpriteAnim.h"
#include "ui/extras/motion/znFadeManager.h"
#include "ui/extras/motion/znMoveObject.h"
#include "ui/extras/motion/znUIShowAndHideScript.h"
#include "ui/extras/motion/znUIWidgetLimitPosition.h"
#include "ui/widgets/motion/TweenAnimations.h"
#include "ui/widgets/motion/znDoubleTweenTransform.h"

namespace torqlet {
namespace {

using MotionWidgetsTest = WidgetTest;

TEST_F(MotionWidgetsTest, ATweenSetPlaysForwardWaitsAndPlaysBack) {
  Make<TweenAnimations>(R"(<object component="TweenAnimations" active="false">
      <tween-position from="0 0" to="100 0" duration="0.5" enabled="false"/></object>)")
      .Play(2);
  // The 2 seconds count from Play and not from the arrival at 0.5: the set still rests at 1.9, and
  // has gone back by 2.6.
  Wait(1.9);
  EXPECT_EQ(Root().position.x, 100);
  Wait(0.7);
  EXPECT_EQ(Root().position.x, 0);
}

TEST_F(MotionWidgetsTest, AFlightRestsInTheMiddleAndEndsHidden) {
  auto& flight = Make<znDoubleTweenTransform>(R"(<object>
      <object name="a"/><object name="b" at="80 0"/><object name="c" at="160 0"/>
      <object component="znDoubleTweenTransform" m_startTrans="#a" m_midTrans="#b" m_endTrans="#c" waitTimeSec="1" active="false">
        <tween-transform duration="0.5" enabled="false" finished="FinishedTweenPosition"/>
      </object></object>)");
  flight.Play();
  // Here the wait counts from the arrival: there at 0.5, off again at 1.5, at the end by 2.0. The
  // looks at 1.4 and 2.1 fall on either side of the second leg.
  Wait(1.4);
  EXPECT_EQ(flight.Object().position.x, 80);
  Wait(0.7);
  EXPECT_EQ(flight.Object().position.x, 160);
  EXPECT_FALSE(flight.IsActive());
}

TEST_F(MotionWidgetsTest, APanelSlidesInFromTheFarSideAndLandsExactly) {
  auto& panel = Make<znMoveObject>(R"(<object component="znMoveObject znTweenPosition"/>)");
  int arrivals = 0;
  panel.setMoveFinishCallback([&] { ++arrivals; });
  panel.Left(false);
  Wait(0.1);
  // After 0.1 s, 0.6 of the way from 547 is still ahead, and the positive sign shows that the
  // panel comes from the right.
  EXPECT_NEAR(Root().position.x, 547 * 0.6, 0.01);
  Wait(1);
  EXPECT_EQ(Root().position.x, 0);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(MotionWidgetsTest, ANoticeLeavesOnceASecondAfterItCame) {
  Make<znUIShowAndHideScript>(
      R"(<object component="znUIShowAndHideScript znTweenPosition" duration="0.2" active="false">
      <tween-alpha from="0" to="1" duration="0.2" enabled="false" finished="FinishedCallback"/></object>)")
      .Show();
  Wait(1.1);
  EXPECT_EQ(Root().alpha, 1);
  // Long enough for another second to pass after the notice has left, so a second departure would
  // have time to move it beyond 40.
  Wait(1.4);
  EXPECT_EQ(Root().alpha, 0);
  EXPECT_EQ(Root().position.y, 40);
}

TEST_F(MotionWidgetsTest, AFadeOutHidesTheCoverAndMayStartTheNextFade) {
  auto& fader = Make<znFadeManager>(R"(<texture component="znFadeManager" time="1"/>)");
  const Color& cover = Root().Get<Texture>()->color;
  fader.FadeOut([&] {
    // The cover has to be hidden before the callback runs. Hiding it afterwards would switch off
    // the fade that the callback starts.
    EXPECT_FALSE(fader.IsActive());
    fader.FadeIn();
  });
  Wait(0.25);
  EXPECT_NEAR(cover.a, 0.75, 0.02);
  Wait(2);
  EXPECT_TRUE(fader.IsActive());
  EXPECT_EQ(cover.a, 1);
}

TEST_F(MotionWidgetsTest, AFlipBookLoopsItsCountOfFurtherPassesThenRests) {
  auto& book = Make<AutoSpriteAnim>(R"(<sprite component="AutoSpriteAnim" prefix="sign_" spriteList="left right"
      defaultSpriteName="sign_lock" speed="40" m_playMode="Loop" LoopCount="2"/>)");
  std::vector<std::string> seen;
  book.Play();
  // Looks before it steps, so the picture set by Play itself is recorded, and notes a picture only
  // when it differs from the last one.
  for (int step = 0; step < 60; ++step, Step()) {
    if (seen.empty() || seen.back() != Images().front()) seen.push_back(Images().front());
  }
  // LoopCount counts the passes after the first, so 2 gives three passes, and then the default
  // picture stays.
  EXPECT_THAT(seen, testing::ElementsAre("sign_left", "sign_right", "sign_left", "sign_right", "sign_left",
                                         "sign_right", "sign_lock"));
}

TEST_F(MotionWidgetsTest, ASteeredWidgetGlidesOnAfterAFlickButNotPastItsLimits) {
  auto& slid = Make<znUIWidgetLimitPosition>(R"(<object component="znUIDrag" target="#slid" size="800 100" touch="true">
      <object name="slid" component="znUIWidgetLimitPosition" minX="-300"/></object>)");
  const auto drag = [&](int restingSteps) {
    Send({InputEvent::Kind::PointerDown, {0, 0}});
    Send({InputEvent::Kind::PointerMove, {-50, 0}});
    // Resting before the release lets the speed of the drag die away; with no rest the release is
    // a flick.
    for (int step = 0; step < restingSteps; ++step) Step();
    Send({InputEvent::Kind::PointerUp, {-50, 0}});
    Wait(2);
    return slid.Object().position.x;
  };
  // The widget follows 40 of the pointer's 50. The flick then starts from -40 and glides until
  // minX stops it at -300.
  EXPECT_EQ(drag(60), -40);
  EXPECT_EQ(drag(0), -300);
}

}  // namespace
}  // namespace torqlet
