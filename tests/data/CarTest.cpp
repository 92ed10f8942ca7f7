/*
 * Pins down how a car is made, saved and measured on the small fixture tables. The fixture puts
 * the user in the main scene and loads the team buffs and tracks. A car's results depend on these
 * shared managers and on the user's scene and timers, so a change that a test makes after building
 * a car still shows in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "data/records/BuffList.h"
#include "data/records/Car.h"
#include "data/records/StorageData.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"
#include "tests/data/FixtureTablesTest.h"

namespace torqlet {
namespace {

// The second number is a plain factor in the expected speeds further down: 0.5 on the straight, 2
// in the corner.
constexpr RouteSection kStraight{1, 0.5f}, kCorner{0.25f, 2};

class CarTest : public FixtureTablesTest {
 protected:
  CarTest() {
    user.Scene = Scene::Game;
    TeamBuffManager::Instance().LoadTeamBuffDatas();
    TrackManager::Instance().LoadDatas();
  }

  static Car NewCar(int id, int grade = Car::kNoGrade) { return {CarTable::GetData(id), 0, grade}; }
  static const Track* TrackOf(int id) { return TrackManager::Instance().GetTrack(id).get(); }

  TQUser& user = TQUser::Instance();
};

TEST_F(CarTest, OnlyACarWithDrawnStatsAndNoGradeDrawsOne) {
  // One value is enough: the first car has no drawn stats and the second is given its grade, so
  // the third is the first to draw.
  draws.QueueValues({0.9f});
  EXPECT_EQ(NewCar(1).StatGrade, Car::kNoGrade);
  EXPECT_EQ(NewCar(71, 5).BaseSpeed(), 150);
  const Car drawn = NewCar(71);
  EXPECT_EQ(drawn.StatGrade, 2);
  EXPECT_EQ(drawn.BaseGold(), 30);
  EXPECT_EQ(drawn.UniqueKey, 3);
  EXPECT_EQ(Car(JSONObject(R"({"ID":71,"SlotIndex":0,"UniqueKey":9})")).StatGrade, 0);
}

TEST_F(CarTest, SavedFormsKeepTheirMembersAndOrder) {
  constexpr std::string_view kDeckCar =
      R"({"ID":71,"SlotIndex":2,"UniqueKey":9,"StatGrade":4,"Character":{"ID":13,"EnchantLevel":3}})";
  EXPECT_EQ(Car(JSONObject(kDeckCar)).getSaveData(true).ToString(), kDeckCar);

  for (const std::string_view entry :
       {R"({"StorageType":1,"Content":{"ID":71,"SlotIndex":2,"UniqueKey":9,"StatGrade":4}})",
        R"({"StorageType":0,"Content":{"ID":2,"GarageType":1,"SlotIndex":3}})", R"({"StorageType":7})"}) {
    EXPECT_EQ(StorageData(JSONObject(entry)).getSaveData().ToString(), entry);
  }
  // Text that holds a number is turned into it and marks the car as mended, while text that does
  // not makes the constructor throw.
  EXPECT_THROW(Car(JSONObject(R"({"ID":1,"SlotIndex":"two","UniqueKey":9})")), std::invalid_argument);
  const Car mended(JSONObject(R"({"ID":1,"SlotIndex":"2","UniqueKey":9})"));
  EXPECT_EQ(mended.SlotIndex, 2);
  EXPECT_TRUE(mended.isMended);
}

TEST_F(CarTest, ACarWithoutARowHasNothing) {
  const Car car(JSONObject(R"({"ID":404,"SlotIndex":0,"UniqueKey":1,"StatGrade":3})"));
  EXPECT_EQ(car.StatGrade, Car::kNoGrade);
  EXPECT_EQ(car.Gold(), 0);
  EXPECT_EQ(car.GetBezierRouteSpeed(kStraight, TrackOf(2), false), 0);
}

TEST_F(CarTest, ItSharesThePlayersRacerAndSeesItsUpgrades) {
  CharacterManager::Instance().AddCharacter(1);
  const Car car = NewCar(11);
  CharacterManager::Instance().GetCharacter(1)->OnEnchant();
  // The upgrade came after the car was made, so it shows only if both share one racer.
  EXPECT_FLOAT_EQ(car.Speed(), 1.12f);
  EXPECT_EQ(car.Gold(), 102) << "the racer's 2.9 counts as 2";
}

TEST_F(CarTest, SpeedTakesEveryTermInItsOrder) {
  Car car(JSONObject(R"({"ID":14,"SlotIndex":0,"UniqueKey":1,"Character":{"ID":4,"EnchantLevel":0}})"), true,
          std::make_shared<BuffList>(2));
  TeamBuffManager::Instance().ProcessingData(2, 3);
  car.isBooster = true;

  // The sums are spelled out term by term, because EXPECT_EQ wants the very same float and another
  // order could round differently. Speed comes to 1.1, cornering to 0.8 and gear to 0.8.
  const float speed = 100 * 0.01f + 10 * 0.01f, cornering = 60 * 0.01f + 20 * 0.01f, gear = 50 * 0.01f + 30 * 0.01f;
  const float motor = 0.25f, bearing = 0.125f, gearPart = 0.5f, team = 1 + (0.25f + 0.05f);
  const float earth = 0.125f + 0.125f + 0.75f, ice = 0.25f + 0.5f;
  // Traced through: 0.25 + 0.8 + 0.5 + 1.1 is 2.65, halved 1.325, times the team's 1.3 is 1.7225.
  // The earth factor is 1, and 1.125 and 0.8 bring it to about 1.55.
  EXPECT_EQ(car.GetBezierRouteSpeed(kStraight, TrackOf(2), false),
            earth * (team * (0.5f * (motor + (gear + gearPart + speed)))) * 1.125f * 0.8f);
  EXPECT_EQ(car.GetBezierRouteSpeed(kCorner, TrackOf(3), true),
            ice * ((0.75f + 0.25f * (cornering + bearing)) * (2 * (motor + speed))) * 0.8f);
}

TEST_F(CarTest, RaceModesAndTheBoostDoubleTheSpeedOnce) {
  const Car car = NewCar(4);
  const auto speed = [&] { return car.GetBezierRouteSpeed(kStraight, nullptr, false); };
  EXPECT_FLOAT_EQ(speed(), 0.24f);
  user.Scene = Scene::Pvp;
  EXPECT_FLOAT_EQ(speed(), 0.48f);
  user.SetSpeedUpTime(10);
  // The race has doubled the speed already, so the boost adds nothing: 0.24 becomes 0.48 and not
  // 0.96.
  EXPECT_FLOAT_EQ(speed(), 0.48f);
  user.Scene = Scene::Game;
  EXPECT_FLOAT_EQ(speed(), 0.48f);
}

TEST_F(CarTest, OutsideTheMainSceneOnlyTheDecksTeamBuffCounts) {
  Car car = NewCar(11);
  TeamBuffManager::Instance().ProcessingData(1, 2);
  EXPECT_TRUE(car.isActiveTeamBuff());
  user.Scene = Scene::TimeAttackGame;
  EXPECT_FALSE(car.isActiveTeamBuff());
  car.SetExtraTeamBuff(std::make_shared<TeamBuff>(JSONObject(R"({"ID":1,"EnchantLevel":0,"CarCount":3})")));
  EXPECT_FLOAT_EQ(car.TeamSkillRate(SkillType::TeamIncreaseGold), 0.12f);
}

TEST_F(CarTest, LapGoldAddsTrackAndBatteryThenMultiplies) {
  // The store is filled first, because LoadBuffDatas takes the saved upgrades from it.
  store.SetString(Config::SAVE_BUFF_KEY, R"([{"ID":9,"EnchantLevel":1}])");
  BuffManager::Instance().LoadBuffDatas();
  const Car car = NewCar(11);
  EXPECT_EQ(car.GetTrackFinishGold(), 116);
  TeamBuffManager::Instance().ProcessingData(1, 2);
  EXPECT_EQ(car.GetTrackFinishGold(), 127);
  user.SetDoubleGoldBuffTime(10);
  EXPECT_EQ(car.GetTrackFinishGold(), 254);
}

TEST_F(CarTest, ASkillRunsForItsCountAndFiresHalfAsOftenInATimeAttack) {
  EXPECT_FALSE(NewCar(1).ActiveSkill());
  Car car = NewCar(11);
  EXPECT_TRUE(car.ActiveSkill());
  // The skill has a count of 2, so the first countdown leaves it running, which also blocks a new
  // start, and the second ends it.
  EXPECT_FALSE(car.SkillCountDown());
  EXPECT_FALSE(car.ActiveSkill());
  EXPECT_TRUE(car.SkillCountDown());
  EXPECT_TRUE(car.ActiveSkill());

  // A draw must fall below the rate of 0.25: 0.25 fails and 0.2 passes. In a time attack the rate
  // is halved to 0.125, so the same 0.2 fails.
  draws.QueueValues({0.25f, 0.2f, 0.2f});
  EXPECT_FALSE(car.Skill->CheckRate());
  EXPECT_TRUE(car.Skill->CheckRate());
  user.Scene = Scene::TimeAttackGame;
  EXPECT_FALSE(car.Skill->CheckRate());

  const JSONObject saved = car.Skill->getSaveData();
  EXPECT_EQ(saved.ToString(), R"({"SkillType":"Phoenix","Rate":"0.25","IncreaseRate":"0.5","Count":2,"SkillID":1})");
  EXPECT_EQ(Skill(saved).getSaveData().ToString(), saved.ToString());
}

}  // namespace
}  // namespace torqlet
