#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/records/Character.h"
#include "data/records/Skill.h"
#include "data/records/TeamBuff.h"
#include "data/tables/CarStatTable.h"
#include "data/tables/CarTable.h"

namespace torqlet {

class BuffList;
class Track;
struct TrackData;

/// On the track, or parked in its slot.
TQ_ENUM(CarStatus, Play, Wait);

/// What a car's speed depends on in a section of a track's route.
struct RouteSection {
  /// 1 or more on a straight. In a corner, how much the car's cornering counts.
  float CornerResistance = 1;
  /// The reciprocal of the section's length.
  float DistanceRate = 1;
};

/// One car: in the garage, in the overflow storage, or in a relay deck. It binds a row to a racer, a skill and a team
/// buff, and computes its speed and its gold from them; whatever of these is missing adds nothing.
class Car : public Nullable {
 public:
  static constexpr int kNoGrade = -1;
  static constexpr int kNoKey = -1;

  /// A new car of the player's, with the next unique key. With kNoGrade, a car that needs a grade draws one.
  Car(CarTable::RowPtr data, int slotIndex, int statGrade);
  /// From its saved form. Without a racer given or saved, it takes the player's; likewise the upgrades. A grade of
  /// drawn stats that its row lacks is brought back to the nearest that it has.
  explicit Car(const JSONObject& dict, bool isenemy = false,
               std::shared_ptr<const torqlet::BuffList> buffList = nullptr,
               std::shared_ptr<torqlet::Character> character = nullptr);
  /// A computer opponent's car, good only for writing its saved form.
  Car(CarTable::RowPtr data, int statGrade, std::shared_ptr<torqlet::Character> character);
  /// A car for show, whose stats are these numbers.
  Car(CarTable::RowPtr data, float speed, float cornering, float gear);

  /// None when the saved id names no row.
  CarTable::RowPtr Data;
  std::shared_ptr<torqlet::Character> Character;
  std::shared_ptr<const torqlet::Skill> Skill;
  /// An opponent's upgrades; none for the player's cars.
  std::shared_ptr<const torqlet::BuffList> BuffList;

  bool isEnemy = false;
  int SlotIndex = 0;
  int UniqueKey = kNoKey;
  int StatGrade = 0;
  /// A saved value outside its range was brought back into it.
  bool isMended = false;
  CarStatus Status = CarStatus::Wait;
  /// The cars of its team on the main track.
  int EqualsTeamCarCount = 0;
  /// A skill that speeds it up is running.
  bool isBooster = false;
  bool isActiveSkill = false;
  /// The steps left of the running skill.
  int SkillCount = 0;

  void SetStatus(CarStatus s) { Status = s; }
  void SetSlotIndex(int index) { SlotIndex = index; }
  /// Takes the player's racer of its row again.
  void RefreshCharacter();

  /// The player's in the main scene, and the one given for the deck in every other.
  std::shared_ptr<torqlet::TeamBuff> TeamBuff() const;
  void SetExtraTeamBuff(std::shared_ptr<torqlet::TeamBuff> buff) { m_extraTeamBuff = std::move(buff); }
  void ClearExtraTeamBuff() { m_extraTeamBuff = nullptr; }
  bool isActiveTeamBuff() const;
  /// The bonus of the team buff if it is active and of that type, else 0.
  float TeamSkillRate(SkillType type) const;
  /// The value of the car's own upgrade of that type if it brought any, else of the player's.
  float UpgradeValue(SkillType type) const;

  bool isFixedStat() const { return m_fixedStats.has_value(); }
  /// The grades' stats of a car that draws one, else none.
  const CarStatTable::RowPtr& StatData() const { return m_carStatData; }

  /// The car's own stats, in the tables' units.
  float BaseSpeed() const;
  float BaseCornering() const;
  float BaseGear() const;
  int BaseGold() const;

  /// With the racer's. The first three are hundredths of the tables' numbers.
  float Speed() const;
  float Cornering() const;
  float Gear() const;
  int Gold() const;

  /// Starts the skill. False without one, or while it runs.
  bool ActiveSkill();
  /// Counts off one step. True when that ends the skill.
  bool SkillCountDown();
  void EndSkill() { isActiveSkill = false; }

  /// The share of the section covered in a second. Without a track, no surface slows the car.
  float GetBezierRouteSpeed(const RouteSection& route, const Track* track, bool ignoreSkill) const;
  /// What a lap of the selected track pays, skills aside.
  int GetTrackFinishGold() const;

  JSONObject getSaveData(bool isCharacter = false) const;

 private:
  struct FixedStats {
    float speed, cornering, gear;
  };

  void Bind(std::shared_ptr<torqlet::Character> character);
  float BaseStat(float CarData::*fixed, std::vector<float> CarStatData::*graded) const;
  float WithRacer(float base, float torqlet::Character::*stat) const;
  float TrackFactor(const TrackData& track) const;

  std::shared_ptr<torqlet::TeamBuff> m_teamBuff;
  std::shared_ptr<torqlet::TeamBuff> m_extraTeamBuff;
  CarStatTable::RowPtr m_carStatData;
  std::optional<FixedStats> m_fixedStats;
};

}  // namespace torqlet
