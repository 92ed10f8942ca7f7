/*
 * Moves scroll views by drags, flicks, the wheel, direct calls and shrinking content, and checks
 * the offset, mostly after kSettle steps have let the motion die down. In the list, offset 0 shows
 * the first row and kEnd the last.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/widgets/Toggle.h"
#include "tests/engine/widgets/Gallery.h"

namespace torqlet {
namespace {

/// The list shows four of its ten rows, each 100 tall.
class ScrollViewTest : public Gallery {
 protected:
  // Ten rows of 100 less the 400 that show.
  static constexpr float kEnd = 600;
  static constexpr int kSettle = 3 * kStepsPerSecond;

  /// Drags upwards in five steps, and holds still for a while before letting go.
  void Drag(float distance, int heldSteps) const {
    Send({Kind::PointerDown, centre});
    for (const float share : {0.2f, 0.4f, 0.6f, 0.8f, 1.f})
      Send({Kind::PointerMove, centre + Vec2{0, distance * share}});
    // Released with no steps held, the list keeps the speed of the drag and glides on; after 30 it
    // stays where it was let go, if that is within its ends.
    Steps(heldSteps);
    Send({Kind::PointerUp, centre + Vec2{0, distance}});
  }

  ScrollView& list = *Named("list").Get<ScrollView>();
  const Vec2 centre = PlaceOf("list") + Vec2{0, 20};
};

TEST_F(ScrollViewTest, FollowsADragWithoutClickingAndIsTouchedWhereItShows) {
  Drag(200, 30);
  Steps(kSettle);
  EXPECT_NEAR(list.Offset().y, 200, 0.01);
  EXPECT_FALSE(Named("row2").Get<Toggle>()->Value());

  // Rows 3 to 6 show at offset 200. The middle of row 4 is 50 above the list's middle, and centre
  // is already 20 above it, which leaves 30.
  EXPECT_NEAR(PlaceOf("row4").y, centre.y + 30, 0.01);
  EXPECT_EQ(Input::HitTest(centre), &Named("row4"));
  EXPECT_EQ(Input::HitTest(PlaceOf("row7")), nullptr);
}

TEST_F(ScrollViewTest, GlidesOnAfterAFlickAndComesBackFromBeyondItsEnds) {
  Drag(50, 0);
  Steps(kSettle);
  EXPECT_THAT(list.Offset().y, testing::AllOf(testing::Gt(100), testing::Lt(kEnd)));

  Drag(300, 0);
  Steps(kSettle);
  EXPECT_EQ(list.Offset().y, kEnd);

  list.SetOffset({0, 0});
  Drag(-100, 30);
  // Pulled past its start, the list gives way by less than the 100 of the drag.
  EXPECT_THAT(list.Offset().y, testing::AllOf(testing::Gt(-60), testing::Lt(-20)));
  Steps(kSettle);
  EXPECT_EQ(list.Offset().y, 0);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndOnEitherAxis) {
  Send({Kind::Wheel, centre, -50});
  Send({Kind::Wheel, PlaceOf("strip"), -50});
  Steps(kSettle);
  EXPECT_EQ(list.Offset(), Vec2(0, kEnd));
  EXPECT_EQ(Named("strip").Get<ScrollView>()->Offset(), Vec2(-166, 0));
}

TEST_F(ScrollViewTest, ReturnsToWhatIsLeftWhenItsContentShrinks) {
  int moves = 0;
  list.Moved.Connect([&] { ++moves; });
  list.SpringTo({0, kEnd}, 8);
  Steps(kSettle);
  EXPECT_GT(moves, 10);
  EXPECT_EQ(list.ViewRect().Centre().y, -kEnd);

  Named("row10").SetActive(false);
  list.RestrictWithinBounds();
  // Nine rows of 100 leave 900 - 400 = 500.
  EXPECT_EQ(list.Offset().y, kEnd - 100);

  Named("rows").DestroyChildren();
  Steps(kSettle);
  EXPECT_EQ(list.Offset().y, 0);
}

}  // namespace
}  // namespace torqlet
