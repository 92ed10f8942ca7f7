/*
 * Checks when car skills start, how long they last and what they do to the gold of a lap. Each
 * test gives a car one skill that fires at every chance, or keeps the car's own, races it in the
 * real game and reads the result from payments, from the car's skill flags and from the visible
 * track effects. A car's first crossing of the finish line pays nothing, so the tests first wait
 * for HasDrivenLap or a payment before they judge a lap.
 */
#include "engine/widgets/Sprite.h"
#include "game/race/LineSkills.h"
#include "tests/scenarios/Racing.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

/// A quick car, to keep the laps short.
constexpr int kCar = 51;

using RaceSkillsTest = Racing;

TEST_F(RaceSkillsTest, GoldSkillsRaiseTheLapThatTheyEndOn) {
  struct Case {
    SkillType skill;
    float increase;
    // Multiples of the car's plain lap gold. An increase of 1 doubles a lap for IncreaseGold but
    // makes it fourfold for TransformationBall; an increase of 0 leaves the plain lap.
    int firstLap, secondLap;
  };
  for (const auto [skill, increase, firstLap, secondLap] : {Case{SkillType::IncreaseGold, 1, 2, 2},
                                                            {SkillType::CloneTechnique, 2, 3, 1},
                                                            {SkillType::TransformationBall, 1, 4, 1},
                                                            {SkillType::TransformationBall, 0, 1, 1}}) {
    SCOPED_TRACE(EnumName(skill));
    const auto car = NewCar(kCar, skill, increase);
    CarObject& object = Race(car);
    const Sprite& picture = *object.Object().Find("Picture")->Get<Sprite>();
    // The skill starts as the lap that is paid first begins.
    game->WaitUntil([&] { return object.HasDrivenLap; }, 2 * kSlowLapSeconds);
    EXPECT_EQ(picture.Image() == "car_ball", skill == SkillType::TransformationBall);
    EXPECT_EQ(NextPayment(), firstLap * car->GetTrackFinishGold());
    EXPECT_EQ(picture.Image(), car->Data->IngameSpriteName);
    EXPECT_EQ(NextPayment(), secondLap * car->GetTrackFinishGold());
    // The car has to go before the next case, since payments does not tell which car earned them.
    Layer().OutCar(car);
    CarManager::Instance().RemoveCar(car);
  }
}

TEST_F(RaceSkillsTest, ExtraGoldIsPromisedOnlyAtACrossingThatPays) {
  const auto car = NewCar(kCar, SkillType::IncreaseGold);
  Race(car);
  // Before its first whole lap, a car crosses the finish line for nothing.
  game->WaitUntil([&] { return Showing(TrackEffectType::CoinEffect) > 0; }, 2 * kSlowLapSeconds);
  // Exactly one payment at the moment the coins first show: the unpaid crossing before it brought
  // no coins.
  EXPECT_THAT(payments, ElementsAre(2 * car->GetTrackFinishGold()));
}

TEST_F(RaceSkillsTest, SectionSkillsStartOnTheirKindOfSectionAndLastTheirCount) {
  // The first track begins: straight, corner, straight, straight, corner.
  const auto boosts = [this](SkillType skill, int count) {
    const auto car = NewCar(kCar, skill, 1, count);
    std::vector<bool> boosted;
    // The handler writes to locals of this lambda, so the car is taken off the track before they
    // end.
    Race(car).BezierFollow().OnChangeRoute = [&](int) { boosted.push_back(car->isBooster); };
    game->WaitUntil([&] { return boosted.size() == 5; });
    Layer().OutCar(car);
    return boosted;
  };
  // With a count of 2, the boost starts on the first straight and covers the corner. It ends on
  // entering the third section, which gets none although it is straight, and the fourth starts it
  // anew. With a count of 1, only the two corners are boosted.
  EXPECT_THAT(boosts(SkillType::SpeedUpStraight, 2), ElementsAre(true, true, false, true, true));
  EXPECT_THAT(boosts(SkillType::SpeedUpCornering, 1), ElementsAre(false, true, false, false, true));
}

TEST_F(RaceSkillsTest, CallingACarBackEndsItsSkill) {
  // A count of 5 keeps the skill from running out by itself before the car is called back.
  const auto car = NewCar(kCar, SkillType::Phoenix, 1, 5);
  Race(car);
  NextPayment();
  EXPECT_TRUE(car->isBooster);
  EXPECT_EQ(Showing(TrackEffectType::Phoenix), 1);

  Layer().OutCar(car);
  EXPECT_FALSE(car->isActiveSkill);
  EXPECT_FALSE(car->isBooster);
  Race(car);
  EXPECT_EQ(Showing(TrackEffectType::Phoenix), 0);
}

TEST_F(RaceSkillsTest, AWarpStartsFromTheSecondCrossingAndIsPaidAtOnce) {
  const auto car = NewCar(kCar, SkillType::Warp);
  Race(car);
  game->Wait(0.2);
  EXPECT_FALSE(car->isActiveSkill);
  NextPayment();
  game->WaitUntil([&] { return car->isActiveSkill; });
  // Within this one step the warp brings the car over the finish line, pays the second lap and
  // ends the skill.
  game->Step();
  EXPECT_EQ(payments.size(), 2u);
  EXPECT_FALSE(car->isActiveSkill);
}

TEST_F(RaceSkillsTest, OnlyInTheRaceModesDoesTheStartLineRunTheLapSkills) {
  const auto car = NewCar(kCar);
  car->Skill = std::make_shared<Skill>(SkillType::Dragon, 2, 1, 1);
  CarObject& object = Race(car);
  // Changes the user's global scene and leaves it so; every call therefore sets it again.
  const auto isActiveAfterCrossing = [&](Scene scene, bool finishLap) {
    TQUser::Instance().Scene = scene;
    object.FinishLap = finishLap;
    CrossStartLine(object, {0, 0});
    return car->isActiveSkill;
  };
  EXPECT_FALSE(isActiveAfterCrossing(Scene::Game, false));
  for (const Scene scene : {Scene::TimeAttackGame, Scene::Pvp}) {
    TQUtil::ShowTrackEffect(TrackEffectType::TimeAttackMyCar, object);
    EXPECT_FALSE(isActiveAfterCrossing(scene, true));
    EXPECT_TRUE(isActiveAfterCrossing(scene, false));
    // The skill lasts for one count, so the crossing after the one that started it ends it.
    EXPECT_FALSE(isActiveAfterCrossing(scene, false));
    EXPECT_EQ(Showing(TrackEffectType::DragonEffect), 0);
  }
  // One mark was shown in each of the two scenes, and neither went when the Dragon skill ended.
  EXPECT_EQ(Showing(TrackEffectType::TimeAttackMyCar), 2) << "the end of a skill leaves the mark";
}

TEST_F(RaceSkillsTest, ASurfaceSkillShowsOnItsOwnSurfaceOnly) {
  Race(NewCar(17));
  EXPECT_EQ(Showing(TrackEffectType::CarIce), 0);
  // The car keeps its own skill here and is not placed again by the test: changing the track has
  // to carry it over and show the effect.
  TrackManager::Instance().SelectTrack(4);
  EXPECT_EQ(Showing(TrackEffectType::CarIce), 1);
}

}  // namespace
}  // namespace torqlet
