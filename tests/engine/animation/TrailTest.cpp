/*
 * Moves a trail 10 units a step and checks the vertex strip it puts into the frame.
 */
#include "engine/animation/Trail.h"

#include "AnimationTest.h"

namespace torqlet {
namespace {

class TrailTest : public AnimationTest {
 protected:
  void Drive(int steps) {
    while (steps-- > 0) {
      trail.Object().position.x += 10;
      Steps(1);
    }
  }

  Trail& trail = Build<Trail>(R"(<trail time="0.24" width="20"/>)");
};

TEST_F(TrailTest, NarrowsAndFadesAlongTheRecentWayAndDiesAtAStandstill) {
  Drive(40);
  const auto strip = Frame().strip;
  // Two vertices a point and 10 units between points: from 400 back to 260 makes 15 points, hence
  // 30.
  ASSERT_EQ(strip.size(), 30u);
  EXPECT_THAT(strip[0].position, IsAt(400, 10));
  EXPECT_THAT(strip[1].position, IsAt(400, -10));
  EXPECT_THAT(strip.back().position, IsAt(260, -0.28f));
  EXPECT_EQ(strip.front().color.a, 1);
  EXPECT_LT(strip.back().color.a, 0.05f);

  Steps(15);
  EXPECT_THAT(Frame().strip, testing::IsEmpty());
}

TEST_F(TrailTest, DoesNotBridgeAJumpAfterClearingOrBeingOff) {
  for (const bool clear : {true, false}) {
    Drive(5);
    clear ? trail.Clear() : trail.SetComponentEnabled(false);
    trail.Object().position.x = -300;
    trail.SetComponentEnabled(true);
    Drive(2);
    // Two steps after the jump make two points, so 4 vertices; a point kept from before would
    // raise the count.
    EXPECT_EQ(Frame().strip.size(), 4u);
  }
}

}  // namespace
}  // namespace torqlet
