/*
 * Tests the race itself: reading and measuring track curves, lap times and payment, the slots of a
 * track, team buffs, and what becomes of racing cars when the track, the scene or the whole game
 * is started again. Most tests place cars through Race and read payments, Layer().GoldPerSec or
 * the managers. Payment draws are also tested directly through LapPayout::Draw with scripted
 * chances. The relay tests bypass the layer's placing of cars and drive pooled car objects for a
 * set number of laps. Cars held in shared pointers belong to the run in which they were made, so
 * after a restart or a new scene they are looked up by key.
 */
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "app/SceneTransitionManager.h"
#include "data/tables/QuestTable.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "framework/Config.h"
#include "framework/formats/JSONObject.h"
#include "game/race/BezierRoute.h"
#include "game/race/LapPayout.h"
#include "game/race/RaceScene.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/StorageManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/progress/QuestManager.h"
#include "player/wiring/StandbyModeManager.h"
#include "tests/scenarios/Racing.h"
#include "ui/UIManager.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RaceTest = Racing;

TEST(RouteTest, ReadsOnlyWholeAbsoluteCurves) {
  const auto curves = ReadSvgCurves("M 0 10\n C 1 2 3 4 5 6 C 7 8 9 9 0 10 Z");
  ASSERT_EQ(curves.size(), 2u);
  // The second curve starts where the first one ended, at 5 6, and y changes its sign on reading.
  EXPECT_EQ(curves[1].points.front(), Vec2(5, -6));
  // In turn: nothing at all, a start without a curve, a curve one number short, a line command,
  // and a relative curve.
  for (const auto* path : {"", "M 0 0", "M 0 0 C 1 2 3 4 5", "M 0 0 C 1 2 3 4 5 6 L 1 1", "M 0 0 c 1 2 3 4 5 6"}) {
    EXPECT_THROW(ReadSvgCurves(path), std::invalid_argument) << path;
  }
}

TEST_F(RaceTest, ASectionMeasuresItsArcPlusTheWayFromTheOrigin) {
  auto& route = Layer().Object().CreateChild().Add<BezierRoute>();
  route.Object().position = Vec2{3, 4} * kPixelsPerUnit;
  route.controlPoints = {{Vec2{0, 0}, {100, 0}, {200, 0}, {kPixelsPerUnit, 0}}};
  // The object stands at (3, 4) units, 5 from the origin, and the curve is a straight piece of 1
  // unit. The two lengths are added.
  EXPECT_NEAR(route.Init(), 5 + 1, 0.01);
}

TEST_F(RaceTest, TheFirstCarLapsInAboutTwelveSecondsAndEarnsWhatTheLabelPromises) {
  constexpr double kSeconds = 600;
  Race(CarManager::Instance().Cars().front());
  // Read before the drive, so that the label's promise is held against what is earned afterwards.
  const double promised = Layer().GoldPerSec * kSeconds;
  game->Wait(kSeconds);
  // A lap of 12 s gives about 50 payments. The unpaid way to the first crossing and the unfinished
  // last lap are why this is only near.
  EXPECT_NEAR(kSeconds / static_cast<double>(payments.size()), 12, 1);
  EXPECT_NEAR(std::reduce(payments.begin(), payments.end(), 0.0), promised, 0.05 * promised);
}

TEST_F(RaceTest, APlacedCarIsPaidOnlyOnceItHasDrivenAWholeLap) {
  const auto car = NewCar(2);
  // Counts steps, not clock time, up to the next payment. After 30 s without one it stops and
  // returns 30.
  const auto secondsToPayment = [this] {
    const std::size_t count = payments.size();
    int steps = 0;
    for (; payments.size() == count && steps < 30 * kStepsPerSecond; ++steps) game->Step();
    return static_cast<double>(steps) / kStepsPerSecond;
  };
  for (const int track : {1, 2, 3, 4, 5}) {
    TrackManager::Instance().SelectTrack(track);
    // Repeated short drives must not add up to a lap, nor may a start close to the finish line be
    // taken for one.
    for (int placing = 0; placing < 3; ++placing) {
      Race(car);
      game->Wait(2);
      Layer().OutCar(car);
    }
    EXPECT_THAT(payments, IsEmpty()) << "placed and called back on track " << track;

    Race(car);
    const double first = secondsToPayment(), lap = secondsToPayment();
    // The first payment comes after the way to the finish line and a whole lap, so it can't take
    // less time than the lap alone.
    EXPECT_GE(first, lap) << "on track " << track;
    Layer().OutCar(car);
    // The emptiness check for the next track would otherwise see this track's payments.
    payments.clear();
  }
}

TEST_F(RaceTest, ACarNeitherStallsNorLeapsBetweenSections) {
  const SceneObject& car = Race(NewCar(10)).Object();
  game->Step();
  // Zero means that there is no earlier step to compare with, so the first measured step is only
  // recorded.
  float previous = 0;
  for (int step = 0; step < 8 * kStepsPerSecond; ++step) {
    const Vec2 from = car.position;
    game->Step();
    const float way = Length(car.position - from);
    if (previous > 0) {
      // A step may be between 0.3 and 3 times as long as the one before: after 0.1 units, anything
      // from 0.03 to 0.3. A standstill gives a ratio of 0 and fails too.
      ASSERT_THAT(way / previous, testing::AllOf(testing::Gt(0.3f), testing::Lt(3.f))) << "in step " << step;
    }
    previous = way;
  }
}

TEST_F(RaceTest, NoLapGoesUnpaidForTheFastestCarWithEveryBoost) {
  constexpr int kLaps = 12, kFastest = 60;
  const auto car = NewCar(kFastest);
  for (const auto& buff : BuffManager::Instance().GetBuffList(UpgradeTab::Parts)) {
    // The work is done in the condition. It stops at the maximum or as soon as an upgrade is
    // refused.
    while (!buff->isMax() && buff->OnEnchant()) {
    }
  }
  while (!car->Character->IsMax()) car->Character->OnEnchant();
  while (car->TeamBuff()->OnEnchant()) {
  }
  TQUser::Instance().SetSpeedUpTime(600);

  for (const auto& track : TrackManager::Instance().Tracks()) {
    TrackManager::Instance().SelectTrack(track->Data->id);
    for (const SkillType skill : {SkillType::SBooster, SkillType::Dash, SkillType::Warp}) {
      SCOPED_TRACE(fmt::format("{} on track {}", EnumName(skill), track->Data->id));
      car->Skill = std::make_shared<Skill>(skill, 0.7f, 1, 1);
      CarObject& object = Race(car);
      BezierFollow& follow = object.BezierFollow();
      TeamBuffManager::Instance().ProcessingData(car->Data->TeamID, 12);
      payments.clear();
      // From the first whole lap, which is the first that pays. A warp at the start line that completes it lands in
      // the finish line's section within the same step.
      std::size_t approaches = 0;
      // Counts each entry into the finish line's section once a whole lap has been driven. The
      // handler refers to a local of this round, so the car leaves the track at the round's end.
      follow.OnChangeRoute = [&](int) { approaches += object.HasDrivenLap && follow.isFinishRoute(0); };
      // The first counted approach leads to the first payment, so on reaching the 13th approach
      // exactly 12 laps must have been paid. One payment fewer is a crossing that was passed over.
      game->WaitUntil([&] { return approaches > kLaps; }, 40);
      EXPECT_EQ(payments.size(), kLaps);
      Layer().OutCar(car);
    }
  }
}

TEST_F(RaceTest, ALapsGoldIsRoundedAfterEachMultiplier) {
  const auto car = NewCar(1);
  // A copy, so that the changed gold value does not reach the track in the manager.
  Track track = *TrackManager::Instance().selectTrack();
  // Whatever the car itself brings, track and car together come to 15.
  track.GoldValue = 15 - car->Gold();
  BuffManager::Instance().GetBuff(SkillType::Battery)->Value = 2.7f;
  BuffManager::Instance().GetBuff(SkillType::StandbyModeRewardRateUp)->Value = 1.51f;

  EXPECT_EQ(LapPayout::Draw(*car, track, {}).gold, 17);
  // The 17 from above times 1.25 is 21.25 and is paid as 21; doubling that gives the 42 below.
  EXPECT_EQ(LapPayout::Draw(*car, track, {.gold = 0.25f}).gold, 21);
  TQUser::Instance().SetDoubleGoldBuffTime(60);
  EXPECT_EQ(LapPayout::Draw(*car, track, {.gold = 0.25f}).gold, 42);
  StandbyModeManager::Instance().ShowStandbyModePopup();
  // 42 times 1.51 is 63.42, which is paid as 64: the fraction is not always dropped.
  EXPECT_EQ(LapPayout::Draw(*car, track, {.gold = 0.25f}).gold, 64);
}

TEST_F(RaceTest, BadgesFavourTheHomeTeamAndNeverGoToTheLastTeam) {
  const auto home = NewCar(11), guest = NewCar(1);
  auto& random = ScriptedRandom::Install();
  Track teamTrack(TrackTable::GetDataWithTeamID(home->Data->TeamID));
  teamTrack.TeamBadgeValue = 9;
  // One draw for each of the four laps on the team's track. The 0 wins the badges; the 0.99 misses
  // them, which gives no value at all instead of zero badges.
  random.QueueValues({0, 0, 0, 0.99f});
  EXPECT_EQ(LapPayout::Draw(*guest, teamTrack, {}).badges, 9);
  EXPECT_EQ(LapPayout::Draw(*home, teamTrack, {}).badges, 10);
  // The home team's 10 times 1.55 is 15.5, cut to 15.
  EXPECT_EQ(LapPayout::Draw(*home, teamTrack, {.badges = 0.55f}).badges, 15);
  EXPECT_EQ(LapPayout::Draw(*home, teamTrack, {}).badges, std::nullopt);

  std::set<int> teams;
  for (int lap = 0; lap < 100; ++lap) {
    // Only the draw that wins the badge is scripted. The team is left to chance, and a hundred
    // laps make it very likely that each possible team turns up.
    random.QueueValues({0});
    teams.insert(LapPayout::Draw(*guest, *TrackManager::Instance().selectTrack(), {}).badgeTeamID);
  }
  EXPECT_THAT(teams, ElementsAre(1, 2, 3, 4));
}

TEST_F(RaceTest, AFullTrackRefusesACarAndACalledBackCarFreesItsSlotOnce) {
  const auto first = NewCar(2), second = NewCar(3), third = NewCar(4);
  Race(first);
  const float firstAlone = Layer().GoldPerSec;
  Race(second);
  EXPECT_FALSE(Layer().PlayCar(third, true));
  EXPECT_EQ(game->Text("StartingPointUI.m_countTextMesh"), "2/2");

  EXPECT_TRUE(Layer().OutCar(second));
  // The second call must report false and leave the count alone, or the label would show 0/2.
  EXPECT_FALSE(Layer().OutCar(second));
  EXPECT_EQ(game->Text("StartingPointUI.m_countTextMesh"), "1/2");
  // Compared exactly: a rounding remainder from adding and subtracting the second car's share
  // would fail here.
  EXPECT_EQ(Layer().GoldPerSec, firstAlone);
  EXPECT_THAT(StorageManager::Instance().PlayCarKeys(), ElementsAre(first->UniqueKey));
}

TEST_F(RaceTest, ASmallerTrackDropsTheSurplusCarsAndTheRestRaceAgainAfterARestart) {
  TrackManager::Instance().SelectTrack(2);
  const auto first = NewCar(11), second = NewCar(14), surplus = NewCar(17);
  for (const auto& car : {first, second, surplus}) Race(car);
  // Entering the track that is already selected is refused, with three cars racing on it.
  EXPECT_FALSE(Layer().EnterTrack(2));

  TrackManager::Instance().SelectTrack(1);
  // The first track has two slots, so the car placed last has to give way, and the count of rare
  // cars must drop with it.
  EXPECT_EQ(surplus->Status, CarStatus::Wait);
  EXPECT_EQ(Layer().PlayRareCarCount, 2);
  const float goldPerSec = Layer().GoldPerSec;

  RestartInGarage();
  EXPECT_THAT(StorageManager::Instance().PlayCarKeys(), ElementsAre(first->UniqueKey, second->UniqueKey));
  // The pointers made before the restart are of no use for the new run, so the car is found again
  // by its key.
  EXPECT_EQ(CarManager::Instance().GetCarWithKey(first->UniqueKey)->Status, CarStatus::Play);
  EXPECT_EQ(Layer().GoldPerSec, goldPerSec);
}

TEST_F(RaceTest, ATeamBuffNeedsTwoDifferentRacers) {
  TrackManager::Instance().SelectTrack(2);
  const auto juno = NewCar(11), rocco = NewCar(12);
  Race(juno);
  // Cars 11 and 21 are of one team, as the count of three below shows, but as the same racer they
  // do not start a buff.
  Race(NewCar(21));
  EXPECT_THAT(TeamBuffManager::Instance().GetActiveTeamBuffs(), IsEmpty());

  Race(rocco);
  EXPECT_TRUE(juno->isActiveTeamBuff());
  EXPECT_EQ(juno->EqualsTeamCarCount, 3);
  EXPECT_TRUE(game->IsVisible("TeamBuffEffectObject"));
  // Lets the first banner end, so that a visible one after the next check could only be a new one.
  game->Wait(2);
  Layer().CheckTeamBuff();
  EXPECT_FALSE(game->IsVisible("TeamBuffEffectObject")) << "a buff that was active already gets no banner";

  Layer().OutCar(rocco);
  EXPECT_FALSE(juno->isActiveTeamBuff());
}

TEST_F(RaceTest, SavedCarsComeBackWithoutCountingAsSentAgain) {
  static constexpr int kSendTwoCarsQuest = 7;
  // Writing the save and loading it jumps straight to the wanted quest without playing those
  // before it.
  Preferences::Instance().SetString(
      Config::SAVE_QUEST_KEY, JSONObject{{"QuestCurrentID", kSendTwoCarsQuest}, {"QuestCurrentValue", 0}}.ToString());
  QuestManager::Instance().LoadQuests();
  TrackManager::Instance().SelectTrack(2);
  Race(NewCar(11));
  // The quest needs two cars. With one counted, a single returning car that counted as sent would
  // complete it.
  ASSERT_EQ(QuestManager::Instance().CurrentValue(), 1);

  SwitchToTheFirstTrack();
  EXPECT_EQ(QuestManager::Instance().CurrentValue(), 1) << "switching tracks";
  EnterTheSceneAgain();
  EXPECT_EQ(QuestManager::Instance().CurrentValue(), 1) << "entering the scene";
  EXPECT_FALSE(QuestManager::Instance().isComplete());
}

TEST_F(RaceTest, SavedCarsComeBackWithoutReplayingTheirTeamsBannerOrQuest) {
  static constexpr int kTeammatesQuest = 44;
  const auto onTheTeammatesQuest = [] {
    Preferences::Instance().SetString(
        Config::SAVE_QUEST_KEY, JSONObject{{"QuestCurrentID", kTeammatesQuest}, {"QuestCurrentValue", 0}}.ToString());
    QuestManager::Instance().LoadQuests();
  };
  const auto expectNoReplay = [this](std::string_view after) {
    EXPECT_FALSE(game->IsVisible("TeamBuffEffectObject")) << after;
    EXPECT_EQ(QuestManager::Instance().CurrentQuestData()->id, kTeammatesQuest) << after;
    EXPECT_EQ(QuestManager::Instance().CurrentValue(), 0) << after;
  };
  TrackManager::Instance().SelectTrack(2);
  const auto juno = NewCar(11), rocco = NewCar(12);
  Race(juno);
  Race(rocco);
  ASSERT_TRUE(game->IsVisible("TeamBuffEffectObject"));
  // The first banner has to be over, and the quest is loaded only now, so that the buff's real
  // start is not counted for it.
  game->Wait(3);
  onTheTeammatesQuest();

  SwitchToTheFirstTrack();
  // Both cars fit on the first track, so the buff must live on. Without it, the absence of a
  // banner would prove nothing.
  ASSERT_FALSE(TeamBuffManager::Instance().GetActiveTeamBuffs().empty());
  expectNoReplay("switching tracks");

  EnterTheSceneAgain();
  ASSERT_FALSE(TeamBuffManager::Instance().GetActiveTeamBuffs().empty());
  expectNoReplay("entering the scene");

  // EnterTheSceneAgain returns as soon as a new layer exists, which may be before the change of
  // scene is complete.
  game->WaitForScene("Game");
  const auto rejoined = CarManager::Instance().GetCarWithKey(rocco->UniqueKey);
  Layer().OutCar(rejoined);
  // Race sets the status to Play by hand; setting Wait first makes that a change again.
  rejoined->SetStatus(CarStatus::Wait);
  Race(rejoined);
  EXPECT_TRUE(game->IsVisible("TeamBuffEffectObject")) << "a buff that ended and began again is new";
  EXPECT_TRUE(QuestManager::Instance().isComplete());
}

TEST_F(RaceTest, TheDropAreaReachesFartherIntoTheInfield) {
  const auto isNear = [](Vec2 pixels) {
    return Course().IsNearDistanceStartingPoint(UIManager::Find()->uiCamera,
                                                Course().StartPosition() + pixels / kPixelsPerUnit);
  };
  // The offsets are pixels from the start position. To the left the area still holds at 100, to
  // the right it ends between 39 and 50.
  EXPECT_TRUE(isNear({-100, 200}));
  EXPECT_TRUE(isNear({39, -209}));
  EXPECT_FALSE(isNear({50, 0}));
  EXPECT_FALSE(isNear({0, 215}));
}

TEST_F(RaceTest, ARefreshChecksForABoxAtOnceAndRestartsTheWait) {
  const auto lastDrop = [] { return CarBoxManager::Instance().DropCarBoxTime(); };
  // Moves the wait for the next check off its beginning. Were it not restarted by the refresh, a
  // check would fall within the 59 s below.
  game->Wait(10);
  game->DeviceClock().AdvanceSeconds(60);
  Broadcast("RefreshDropCarBox");
  // No step lies between the broadcast and this reading, so both see the same time.
  const DateTime refreshed = DateTime::Now();
  EXPECT_EQ(lastDrop(), refreshed);
  // With the clock ahead, a box is due at whichever check comes next.
  game->DeviceClock().AdvanceSeconds(60);
  game->Wait(59);
  EXPECT_EQ(lastDrop(), refreshed);
  // The check comes between 59 and 61 s after the refresh.
  game->Wait(2);
  EXPECT_GT(lastDrop(), refreshed);
}

/// Legs of a relay, as the race modes drive them.
class RelayLegTest : public Racing {
 protected:
  static constexpr int kStartRoute = 5;

  CarObject& Launch(const std::shared_ptr<Car>& car, int laps) {
    CarObject& object = TakeCarObject(m_pool, Template::Load("Race/Car"), Layer().Object());
    object.Play(Course(), car, nullptr, false, kStartRoute);
    // Set after Play, because playing an object makes it forget its former leg and the callback
    // with it.
    object.OnGoalinCallback = [this](int count) { goals.push_back(count); };
    object.PlayBezierFollow(Course(), laps, {}, kStartRoute, 0);
    return object;
  }

  /// A car that drives this many sections in a step.
  static std::shared_ptr<Car> PaceCar(float sectionsPerStep) {
    // Speed is given per second, so the pace per step is multiplied by the steps in a second.
    return std::make_shared<Car>(CarTable::GetData(1), sectionsPerStep * kStepsPerSecond, 1, 1);
  }

  std::vector<int> goals;

 private:
  // Hidden objects are taken from here again by the next Launch.
  std::vector<Ref<CarObject>> m_pool;
};

TEST_F(RelayLegTest, EveryLapCountsOnceAlsoWhenASectionsFirstStepPassesTheGoal) {
  for (const float pace : {0.07f, 0.45f, 0.9f}) {
    goals.clear();
    CarObject& object = Launch(PaceCar(pace), 3);
    // The first step at which three laps are complete. If the course had 10 sections, a pace of
    // 0.45 would give 30 / 0.45 = 66.7, hence 67 steps: after 66 the third goal must still be
    // open.
    const auto steps = static_cast<int>(std::ceil(3 * static_cast<float>(Course().GetRouteCount()) / pace));
    for (int step = 1; step < steps; ++step) game->Step();
    EXPECT_THAT(goals, ElementsAre(1, 2)) << pace;
    EXPECT_FALSE(object.FinishLap);
    game->Step();
    EXPECT_THAT(goals, ElementsAre(1, 2, 3)) << pace;
    EXPECT_TRUE(object.FinishLap);
    object.Hide();
  }
}

TEST_F(RelayLegTest, ADashNeverSkipsTheLegsOwnGoal) {
  const auto car = NewCar(60, SkillType::Dash);
  Launch(car, 2);
  const auto dashEverywhere = [&] {
    // The predicate has an effect of its own: it ends the dash each time it is asked, so that the
    // next chance can start another.
    car->EndSkill();
    return goals.size() == 2;
  };
  // WaitUntil throws when the time runs out, so a goal that is skipped shows up as an exception.
  EXPECT_NO_THROW(game->WaitUntil(dashEverywhere, 3));
}

TEST_F(RelayLegTest, AReusedObjectForgetsItsLeg) {
  CarObject& object = Launch(PaceCar(0.4f), 1);
  object.Hide();
  // Played without PlayBezierFollow, so no new lap goal is set and any entry in goals would come
  // from the former leg.
  object.Play(Course(), PaceCar(0.4f), nullptr, true, 0);
  game->Wait(1);
  EXPECT_THAT(goals, IsEmpty());
}

}  // namespace
}  // namespace torqlet
