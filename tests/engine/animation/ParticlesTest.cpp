/*
 * Steps particle emitters built from XML and checks where their sprites end up, how many are alive
 * and where their randomness comes from. Sixty steps make one second, and with a fixed direction
 * and no spread the expected numbers can be worked out by hand.
 */
#include "engine/animation/Particles.h"

#include "AnimationTest.h"
#include "engine/core/Random.h"

namespace torqlet {
namespace {

using ParticlesTest = AnimationTest;

TEST_F(ParticlesTest, ABurstFliesFallsGrowsAndDies) {
  auto& particles =
      Build<Particles>(R"(<particles image="test_a" burst="3" duration="0.1" life="1" speed="100" direction="0"
      spread="0" gravity="0 -80" end-scale="3" end-color="#000000"/>)");
  // The first step emits, leaving 30 steps or half a second of flight: 100 * 0.5 = 50 across and
  // -80 * 0.5 * 0.5 / 2 = -10 down. Halfway through its life a particle is at scale 2 and half way
  // to black.
  Steps(31);
  const auto pictures = Frame().pictures;
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_THAT(pictures[0].centre, IsAt(50, -10));
  EXPECT_THAT(pictures[0].size, IsAt(20, 20));
  EXPECT_NEAR(pictures[0].color.r, 0.5f, 0.01f);
  Steps(31);
  EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(ParticlesTest, ALoopKeepsItsRateAndBurstsEveryRunUntilHidden) {
  auto& particles =
      Build<Particles>(R"(<particles image="test_a" burst="100" rate="10" loop="true" life="9" autoplay="false"/>)");
  Steps(10);
  EXPECT_EQ(particles.LiveCount(), 0);
  particles.Play();
  Steps(153);
  // In 153 steps three runs have begun with 100 particles each, and 2.5 seconds at a rate of 10
  // add 25. With a life of 9 seconds none has died yet.
  EXPECT_EQ(particles.LiveCount(), 325);

  particles.SetActive(false);
  // Hiding clears the particles, and showing doesn't start them again here because autoplay is
  // off.
  particles.SetActive(true);
  Steps(1);
  EXPECT_EQ(particles.LiveCount(), 0);
}

TEST_F(ParticlesTest, OnlyWorldSpaceLeavesParticlesBehind) {
  auto& world = Build<Particles>(R"(<particles at="5 0" image="test_a" burst="1" speed="0" space="world">
      <particles image="test_a" burst="1" speed="0"/></particles>)");
  // Emission has to happen before the move. The world-space particle then stays at 5, while the
  // child's particle follows its emitter to 200.
  Steps(1);
  world.Object().position.x = 200;
  EXPECT_THAT(Frame().pictures.at(0).centre, IsAt(5, 0));
  EXPECT_THAT(Frame().pictures.at(1).centre, IsAt(200, 0));
}

TEST_F(ParticlesTest, LeavesTheGameplayRandomStreamAlone) {
  // The choice of image, life and spin all need random numbers here. Had they come from the
  // gameplay stream, the queued 0.25 would be gone.
  ScriptedRandom::Install().QueueValues({0.25f});
  Build<Particles>(R"(<particles image="test_a test_b" burst="5" life="1 2" spin="-9 9"/>)");
  Steps(1);
  EXPECT_EQ(Random::Value(), 0.25f);
}

}  // namespace
}  // namespace torqlet
