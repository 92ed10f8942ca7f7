/*
 * Writes small skeleton models as text, plays them and checks the pose through drawn frames and
 * the signals through a list of names. Text goes through the parser into a Skeleton on the stage,
 * which then moves on either by stage steps of a sixtieth of a second or by direct calls of
 * Advance. Missing sprites, skins, animations, slots and files are reported to Problems, while
 * mistakes in the text make the parser throw with file and line.
 */
#include "engine/animation/Skeleton.h"

#include "AnimationTest.h"
#include "engine/animation/SkeletonLibrary.h"
#include "engine/animation/SkeletonParser.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The event at 0.5 is written before the one at 0, so events must be raised by time and not in the
// order of the text.
constexpr std::string_view kTwoAnimations = R"(
  slot a test_a
  skin other
    a sprite test_b
  animation first 0.5
    a move 0: 0 0, 0.5: 60 0 linear
    event 0.5: end
    event 0: begin
  animation second 1
    a move 0: 0 0, 1: 0 60 linear
    event 0.25: tick
)";

class SkeletonTest : public AnimationTest {
 protected:
  Skeleton& Make(std::string_view text, const std::string& attributes = "") {
    Write("skeletons/Test.skel", text);
    auto& skeleton = Build<Skeleton>("<skeleton " + attributes + R"( model="Test"/>)");
    // Connected only after the skeleton is built, so an event at time 0 must wait for the first
    // advance to be heard. A listener that a test adds runs after this one, so the name is already
    // noted when the test reacts to it.
    skeleton.EventRaised.Connect([this](const std::string& name) { heard.push_back(name); });
    skeleton.Completed.Connect([this] { heard.emplace_back("completed"); });
    return skeleton;
  }

  static DrawnFrame::Picture Only() { return Frame().pictures.at(0); }

  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, SlotsInheritTheirBonesPlaceAndColour) {
  // The pivot of -5 moves the hand's centre to 15 on the arm; doubled and turned by 90 degrees
  // that is 30 up from 100, 0. Both alphas multiply to 0.25. The hidden slot draws nothing, so one
  // hand and four petals make five pictures, with the petals 90 degrees apart.
  Make(R"(
    bone arm at 100 0 turn 90 scale 2 alpha 0.5 color ff0000
    slot hand test_a on arm at 10 0 pivot -5 0 alpha 0.5
    slot hidden test_a alpha 0
    slot petal test_b at 30 0 ring 4)");

  const auto pictures = Frame().pictures;
  ASSERT_EQ(pictures.size(), 5u);
  EXPECT_THAT(pictures[0].centre, IsAt(100, 30));
  EXPECT_THAT(pictures[0].size, IsAt(20, 20));
  EXPECT_EQ(pictures[0].color, (Color{1, 0, 0, 0.25f}));
  EXPECT_THAT(pictures[2].centre, IsAt(0, 30));
  EXPECT_THAT(pictures[4].centre, IsAt(0, -30));
}

TEST_F(SkeletonTest, TracksHoldEaseJumpRepeatAndAddUp) {
  // Two tracks move the same slot, and their offsets add to its place at 5, 0. The first holds 10
  // until its first key, eases in to 90 and jumps to 0 at its second key for time 3; the other
  // repeats every second.
  Skeleton& skeleton = Make(R"(
    slot a test_a at 5 0
    animation animation 4
      a move 1: 10 0, 2: 90 0 in, 3: 90 0, 3: 0 0
      a move 0: 0 0, 1: 0 40 linear, repeat
      a sprite 1: test_b, 3: test_a
      a alpha 1: 1, 2: 0.5 linear)");

  const struct {
    float time, x, y, alpha;
    // At 1.5 the ease is half done and gives 0.5 cubed, so x is 5 + 10 + 80 * 0.125 = 25, while
    // the repeating track is at 0.5 of its second run and gives y = 20.
    const char* sprite;
  } cases[] = {{0.5f, 15, 20, 1, "test_a"},
               {1.5f, 25, 20, 0.75f, "test_b"},
               {2.75f, 95, 30, 0.5f, "test_b"},
               {3, 5, 0, 0.5f, "test_a"}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.time);
    // Starts over for each case, so the times count from the beginning and don't add up.
    skeleton.Play();
    skeleton.Advance(expected.time);
    EXPECT_THAT(Only().centre, IsAt(expected.x, expected.y));
    EXPECT_FLOAT_EQ(Only().color.a, expected.alpha);
    EXPECT_EQ(Only().name, expected.sprite);
  }
}

TEST_F(SkeletonTest, CompletesOnceOnItsLastStepAndKeepsThePose) {
  Skeleton& skeleton = Make(kTwoAnimations, R"(animation="first")");
  // The animation lasts 30 steps. One step short of that neither the end event nor completion may
  // be heard, and the next step brings both.
  Steps(29);
  EXPECT_THAT(heard, ElementsAre("begin"));
  Steps(1);
  EXPECT_FALSE(skeleton.IsPlaying());
  Steps(60);
  EXPECT_THAT(heard, ElementsAre("begin", "end", "completed"));
  EXPECT_THAT(Only().centre, IsAt(60, 0));

  // Goes back to the pose without any animation, which finishing alone does not do.
  skeleton.Reset();
  EXPECT_THAT(Only().centre, IsAt(0, 0));
}

TEST_F(SkeletonTest, ALongStepCarriesOverIntoTheQueueAndItsLoops) {
  Skeleton& skeleton = Make(kTwoAnimations, R"(speed="2")");
  skeleton.Play("first", true);
  skeleton.Queue("second", true);
  // At double speed this is 2 seconds of animation. The first takes 0.5 and, despite its loop
  // flag, gives way to the queue after that run. The second takes 1 and loops, and the last 0.5
  // brings another tick and y = 30.
  skeleton.Advance(1);
  EXPECT_THAT(heard, ElementsAre("begin", "end", "completed", "tick", "completed", "tick"));
  EXPECT_THAT(Only().centre, IsAt(0, 30));
}

TEST_F(SkeletonTest, StandsStillWhileHiddenAndReplaysWhenShown) {
  Skeleton& skeleton = Make(kTwoAnimations, R"(replay="true" loop="true" animation="second" skin="other")");
  // One loop and 10 steps, so y is 60 * 10 / 60 = 10 and the second tick is not yet due. The
  // hidden steps below would raise it if time went on.
  Steps(70);
  EXPECT_THAT(Only().centre, IsAt(0, 10));
  skeleton.SetActive(false);
  Steps(60);
  EXPECT_THAT(heard, ElementsAre("tick", "completed"));
  skeleton.SetActive(true);
  // Showing it starts from the beginning at once, before any further step, and keeps the skin.
  EXPECT_THAT(Only().centre, IsAt(0, 0));
  EXPECT_EQ(Only().name, "test_b");
}

TEST_F(SkeletonTest, AListenerThatPlaysSomethingElseEndsTheOldAnimation) {
  Skeleton& skeleton = Make(kTwoAnimations, R"(animation="first")");
  // This queued run must be dropped by the Play in the listener; otherwise a second begin would be
  // heard.
  skeleton.Queue("first");
  skeleton.EventRaised.Connect([&](const std::string& name) {
    if (name == "begin") skeleton.Play("second");
  });
  skeleton.Advance(5);
  skeleton.Advance(5);
  EXPECT_THAT(heard, ElementsAre("begin", "tick", "completed"));
}

TEST_F(SkeletonTest, AListenerThatDestroysTheObjectHearsNoMore) {
  Skeleton& skeleton = Make(kTwoAnimations, R"(animation="first")");
  skeleton.EventRaised.Connect([&](const std::string& name) {
    // Completion falls on the same step as this event but must not be raised once the object is
    // destroyed. The ten steps after it check that the stage carries on without it.
    if (name == "end") skeleton.Object().Destroy();
  });
  Steps(40);
  EXPECT_THAT(heard, ElementsAre("begin", "end"));
}

TEST_F(SkeletonTest, ASpriteFromCodeBeatsTheSkinUntilTheNextLoad) {
  Skeleton& skeleton = Make(kTwoAnimations);
  skeleton.SetSlotSprite("a", "test_a");
  skeleton.SetSkin("other");
  EXPECT_EQ(Only().name, "test_a");
  // Loading drops the sprite set from code, even for the same model, and the skin shows again.
  skeleton.Load("Test", "other");
  EXPECT_EQ(Only().name, "test_b");
}

TEST_F(SkeletonTest, ARigTakesArgumentsAndIsAddedTo) {
  // Braces behind the comment sign must not be taken for an argument, since no value is given for
  // them.
  Write("skeletons/Base.rig", "slot a test_{kind}  # {not} read\nanimation animation 1\n  a move 0: {x} 0");
  // The second block names no duration because it adds to the rig's animation. Its track adds to
  // the rig's, which gives 7 from x and 3 from here.
  Make("include Base kind=b x=7\nanimation animation\n  a move 0: 0 3", R"(animation="animation")");
  EXPECT_EQ(Only().name, "test_b");
  EXPECT_THAT(Only().centre, IsAt(7, 3));
}

TEST_F(SkeletonTest, WhatIsMissingIsReportedWithoutDrawing) {
  Skeleton& skeleton = Make("slot a no_picture");
  skeleton.SetSkin("no_skin");
  skeleton.Play("no_dance");
  skeleton.SetSlotSprite("no_slot", "test_a");
  skeleton.Load("No/File");
  // The problems must come in the order of the calls. The missing sprite is already noted when the
  // model is built, with its file and line.
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("Test.skel:1: missing sprite no_picture"), HasSubstr("no_skin"),
                                           HasSubstr("no_dance"), HasSubstr("no_slot"), HasSubstr("No/File")));
  // After the failed load no model is left, and playing, stepping and drawing must still work.
  skeleton.Play();
  Steps(1);
  EXPECT_THAT(Frame().pictures, IsEmpty());
}

TEST_F(SkeletonTest, AMistakeNamesItsFileItsLineAndWhatWasExpected) {
  Write("skeletons/Loop.rig", "include Loop");
  Write("skeletons/Needy.rig", "\nbone {name}");
  const std::pair<std::string, std::string> cases[] = {
      {"bones b", R"(T.skel:2: expected include, bone, slot, skin or animation, found "bones")"},
      {"bone a", "T.skel:2: expected a name that no other"},
      {"bone b on b", "T.skel:2: expected a bone or slot declared above"},
      {"bone b at 1", "T.skel:2: expected y, found the end of the line"},
      {"bone b turn nan", "T.skel:2: expected degrees"},
      {"bone b color reddish", "T.skel:2: expected rrggbb"},
      {"slot b - ring 0", "T.skel:2: expected a count"},
      {"animation x 0", "T.skel:2: expected a duration"},
      {"animation x 1\na turn 0.5: 0, 0.2: 9", "T.skel:3: expected a time from 0.5 to 1"},
      {"animation x 1\nevent 2: late", "T.skel:3: expected a time from 0 to 1"},
      {"animation x 1\na turn 0: 0, repeat", "T.skel:3: expected a time"},
      {"animation x 1\na turn 0: 0 1: 5", R"(T.skel:3: expected ",")"},
      {"animation x 1\na sprite 0: test_a", "T.skel:3: expected move, turn"},
      {"include Nothing", "T.skel:2: expected the path of a rig"},
      {"include Loop", "Loop.rig:1: expected a rig that does not include itself"},
      {"include Needy", "Needy.rig:2: expected a {name}"},
      {"include Needy name={name}", "T.skel:2: expected a {name}"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { ParseSkeleton("T", "bone a\n" + mistake.first); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)))
        << mistake.first;
  }
}

TEST_F(SkeletonTest, EverySkeletonOfTheGameLoadsWithAllItsSprites) {
  const auto paths = SkeletonLibrary::Paths();
  // Makes sure the game's own models were found, as the loop would also pass on an empty list.
  ASSERT_THAT(paths, testing::Contains("Garage/box"));
  for (const std::string& path : paths) EXPECT_THAT(SkeletonLibrary::Find(path), testing::NotNull()) << path;
  // A missing sprite does not make Find fail, so it shows up only here.
  EXPECT_THAT(Problems::All(), IsEmpty());
}

}  // namespace
}  // namespace torqlet
