/*
 * Works out what a car can do from its table row, grade, racer, skill, upgrades and team buff. The
 * constructors for garage and saved cars go through Bind, which looks up the parts that the row
 * points to; the other two skip it. Base stats come from the row or from its grades, the racer's
 * are added, and GetBezierRouteSpeed and GetTrackFinishGold put upgrades, skills and boosts on
 * top. Results are calculated on each call from the current scene and shared managers, so the same
 * car can give different numbers in another scene.
 */
#include "data/records/Car.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/records/BuffList.h"
#include "data/records/Track.h"
#include "data/tables/ConfigTable.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"
#include "player/util/UniqueKey.h"

namespace torqlet {
namespace {

constexpr float kStatScale = 0.01f;
constexpr float kSpeedScale = 0.8f;

std::shared_ptr<const Skill> SkillOf(const CarTable::RowPtr& car) {
  const auto row = car ? SkillTable::GetData(car->SkillID) : nullptr;
  return row ? std::make_shared<Skill>(row) : nullptr;
}

/// The race modes always run at the pace of the speed-up boost.
float SceneFactor() {
  const TQUser& user = TQUser::Instance();
  return user.Scene == Scene::TimeAttackGame || user.Scene == Scene::Pvp || user.isSpeedUp() ? 2 : 1;
}

}  // namespace

Car::Car(CarTable::RowPtr data, int slotIndex, int statGrade)
    : Data(std::move(data)), SlotIndex(slotIndex), UniqueKey(TQUtil::UseUniqueKey()), StatGrade(statGrade) {
  Bind(nullptr);
}

// A racer passed in wins over the one in `dict`; with neither, Bind takes the one from
// CharacterManager. Without a `buffList`, the car runs on the player's own upgrades.
Car::Car(const JSONObject& dict, bool isenemy, std::shared_ptr<const torqlet::BuffList> buffList,
         std::shared_ptr<torqlet::Character> character)
    : Data(CarTable::GetData(RequireInt(dict, "ID"))), BuffList(std::move(buffList)), isEnemy(isenemy) {
  // In the body, as isMended is set up only after the members before it.
  SlotIndex = MendInt(dict, "SlotIndex", isMended);
  UniqueKey = MendInt(dict, "UniqueKey", isMended);
  if (dict.Has("StatGrade")) StatGrade = MendInt(dict, "StatGrade", isMended);
  if (!character && dict.Has("Character")) {
    character = std::make_shared<torqlet::Character>(RequireObject(dict, "Character"));
  }
  // Has to follow the reading of StatGrade, since Bind draws a grade when there is none, and to
  // precede the check below, which needs the stat row that Bind finds.
  Bind(std::move(character));
  const std::vector<int>* grades = m_carStatData ? &m_carStatData->StatGrade : nullptr;
  if (grades && !grades->empty() && std::ranges::find(*grades, StatGrade) == grades->end()) {
    // With grades 1 to 5, a saved 9 becomes 5.
    StatGrade = std::clamp(StatGrade, std::ranges::min(*grades), std::ranges::max(*grades));
    isMended = true;
  }
}

// Does not call Bind, so no team buff or stat row is looked up, and the racer stays as given, even
// when null.
Car::Car(CarTable::RowPtr data, int statGrade, std::shared_ptr<torqlet::Character> character)
    : Data(std::move(data)), Character(std::move(character)), Skill(SkillOf(Data)), StatGrade(statGrade) {}

// Speed, Cornering and Gear return these numbers as they are, with neither kStatScale nor a racer
// applied, so they must already be in the final scale.
Car::Car(CarTable::RowPtr data, float speed, float cornering, float gear)
    : Data(std::move(data)), m_fixedStats({speed, cornering, gear}) {}

void Car::Bind(std::shared_ptr<torqlet::Character> character) {
  if (!Data) {
    // A car without a row stays without racer, skill and team buff; the getters test for these and
    // fall back to 0.
    StatGrade = kNoGrade;
    return;
  }
  Character = std::move(character);
  if (!Character) RefreshCharacter();
  m_teamBuff = TeamBuffManager::Instance().GetTeamBuff(Data->TeamID);
  Skill = SkillOf(Data);
  if (Data->CarStatsType == CarStatsType::Random) {
    m_carStatData = CarStatTable::GetData(Data->StatID);
    // Only a car that has no grade yet draws one, so a saved car keeps its grade across loads.
    if (StatGrade == kNoGrade) StatGrade = ConfigTable::GetMergeRareRandomStatGrade();
  }
}

void Car::RefreshCharacter() {
  if (Data) Character = CharacterManager::Instance().GetCharacter(Data->CharacterID);
}

std::shared_ptr<TeamBuff> Car::TeamBuff() const {
  // The buff bound from TeamBuffManager counts only in the Game scene; every other scene uses
  // m_extraTeamBuff, even when that is null.
  return TQUser::Instance().Scene == Scene::Game ? m_teamBuff : m_extraTeamBuff;
}

bool Car::isActiveTeamBuff() const {
  const auto buff = TeamBuff();
  return buff && buff->IsActive();
}

float Car::TeamSkillRate(SkillType type) const {
  const auto buff = TeamBuff();
  // 0 is neutral for the callers, which add the rate to 1 or to a stat.
  return buff && buff->IsActive() && buff->Skill->SkillType == type ? buff->Skill->Rate : 0;
}

float Car::UpgradeValue(SkillType type) const {
  // A car with its own list never falls back to the player's upgrades, even for a type that its
  // list lacks.
  const auto buff = BuffList ? BuffList->GetBuff(type) : BuffManager::Instance().GetBuff(type);
  return buff ? buff->Value : 0;
}

float Car::BaseStat(float CarData::*fixed, std::vector<float> CarStatData::*graded) const {
  if (Data && Data->CarStatsType == CarStatsType::Fixed) return (*Data).*fixed;
  // The grade serves as an index into the stat row's list; one outside the list, as well as a
  // missing stat row, gives 0.
  return m_carStatData ? ElementOrZero((*m_carStatData).*graded, StatGrade) : 0;
}

float Car::BaseSpeed() const {
  return BaseStat(&CarData::BaseSpeed, &CarStatData::BaseSpeed);
}

float Car::BaseCornering() const {
  return BaseStat(&CarData::BaseCornering, &CarStatData::BaseCornering);
}

float Car::BaseGear() const {
  return BaseStat(&CarData::BaseGear, &CarStatData::BaseGear);
}

int Car::BaseGold() const {
  if (Data && Data->CarStatsType == CarStatsType::Fixed) return Data->BaseGold;
  return m_carStatData ? TruncateToInt(m_carStatData->GetBaseGold(StatGrade)) : 0;
}

float Car::WithRacer(float base, float torqlet::Character::*stat) const {
  // A base of 150 and a racer's 20 give 1.5 + 0.2 = 1.7.
  return base * kStatScale + (Character ? (*Character).*stat * kStatScale : 0);
}

float Car::Speed() const {
  return m_fixedStats ? m_fixedStats->speed : WithRacer(BaseSpeed(), &torqlet::Character::Speed);
}

float Car::Cornering() const {
  return m_fixedStats ? m_fixedStats->cornering : WithRacer(BaseCornering(), &torqlet::Character::Cornering);
}

float Car::Gear() const {
  return m_fixedStats ? m_fixedStats->gear : WithRacer(BaseGear(), &torqlet::Character::Gear);
}

int Car::Gold() const {
  // Added in 64 bits, so two large amounts stop at the largest int instead of overflowing.
  return SaturatedInt(std::int64_t{BaseGold()} + (Character ? TruncateToInt(Character->Gold) : 0));
}

bool Car::ActiveSkill() {
  // Refusing while the skill runs keeps a second call from starting the count again.
  if (!Skill || isActiveSkill) return false;
  isActiveSkill = true;
  SkillCount = Skill->Count;
  return true;
}

bool Car::SkillCountDown() {
  // A count of 3 gives false twice, then ends the skill on the third call; a count of 1 or less
  // ends it on the first.
  if (--SkillCount > 0) return false;
  EndSkill();
  return true;
}

float Car::TrackFactor(const TrackData& track) const {
  const auto skillBonus = [this](SkillType type) {
    return Skill && Skill->SkillType == type ? Skill->IncreaseRate : 0;
  };
  float offset = 0;
  if (track.Elemental == Elemental::Ice) {
    offset = skillBonus(SkillType::SpeedUpIceTrack) + UpgradeValue(SkillType::IceTrackResistance);
  } else if (track.Elemental == Elemental::Earth) {
    offset = skillBonus(SkillType::SpeedUpEarthTrack) + UpgradeValue(SkillType::OffroadTrackResistance);
  } else if (track.Elemental == Elemental::Neutal) {
    offset = UpgradeValue(SkillType::NeutalTrackResistance);
  }
  // A surface with a resistance of 0.3 and bonuses of 0.1 gives 0.1 + 0.7 = 0.8. Bonuses larger
  // than the resistance lift the factor above 1.
  return offset + (1 - track.ElementalResistance);
}

float Car::GetBezierRouteSpeed(const RouteSection& route, const Track* track, bool ignoreSkill) const {
  const float resistance = route.CornerResistance;
  float gear = 0, straight = 1, corner = 1;
  // A resistance of 1 or more marks a straight, where gear counts and cornering does not; below 1
  // it is the other way round.
  if (resistance >= 1) {
    gear = Gear() + UpgradeValue(SkillType::Gear);
    straight = 1 + TeamSkillRate(SkillType::TeamSpeedUpStraight);
  } else {
    const float grip = Cornering() + TeamSkillRate(SkillType::TeamSpeedUpCornering) + UpgradeValue(SkillType::Bearing);
    // A resistance of 0.6 and a grip of 0.5 give 0.4 + 0.3 = 0.7. A grip of 1 takes the corner
    // without loss, and a higher one gains speed.
    corner = (1 - resistance) + resistance * grip;
  }
  const float surface = track && track->Data ? TrackFactor(*track->Data) : 1;
  // The skill's rate counts only while isBooster is set, not for as long as the skill is active.
  const float boost = !ignoreSkill && Skill && isBooster ? 1 + Skill->IncreaseRate : 1;
  const float team = 1 + TeamSkillRate(SkillType::TeamSpeedUp);

  // Race times are compared between players, so the order of these single-precision steps must not change.
  const float pace = route.DistanceRate * (UpgradeValue(SkillType::Motor) + (gear + Speed()));
  return surface * (corner * (straight * pace)) * boost * SceneFactor() * team * kSpeedScale;
}

int Car::GetTrackFinishGold() const {
  std::int64_t gold = std::int64_t{Gold()} + TruncateToInt(UpgradeValue(SkillType::Battery));
  if (const auto& track = TrackManager::Instance().selectTrack()) gold += track->GoldValue;
  const float factor = 1 + TeamSkillRate(SkillType::TeamIncreaseGold);
  // Only a real bonus goes through float, which holds whole numbers exactly only up to 16777216;
  // without one the gold stays exact.
  if (factor > 1) gold = FloorToInt(factor * static_cast<float>(gold));
  // Doubled in 64 bits before the limit: 1500000000 becomes 3000000000 and is then cut to
  // 2147483647.
  return SaturatedInt(TQUser::Instance().isDoubleGoldBuff() ? gold * 2 : gold);
}

JSONObject Car::getSaveData(bool isCharacter) const {
  // The names must match those that the constructor from JSON reads.
  JSONObject dict{{"ID", Data ? Data->id : KWEntity::kNoId},
                  {"SlotIndex", SlotIndex},
                  {"UniqueKey", UniqueKey},
                  {"StatGrade", StatGrade}};
  // With the racer saved inside it, the car loads with that racer instead of the one in
  // CharacterManager.
  if (isCharacter && Character) dict.Set("Character", Character->getSaveData());
  return dict;
}

}  // namespace torqlet
