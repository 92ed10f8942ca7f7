#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Types.h"
#include "engine/core/Color.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// Whether a car's base stats stand in its row, or follow from a grade drawn for each car.
TQ_ENUM(CarStatsType, Fixed, Random);

/// A kind of car: its base stats, its art, what it merges into, and its racer, team and skill.
struct CarData : KWEntity {
  /// The base stats of a car whose CarStatsType is Fixed.
  float BaseSpeed = 0;
  float BaseCornering = 0;
  float BaseGear = 0;
  int BaseGold = 0;
  std::string IconFileName;
  std::string IngameSpriteName;
  float IconScale = 0;
  /// What two of these merge into, or kEndOfChain.
  int NextID = 0;
  GarageType Type{};
  int CharacterID = 0;
  int TeamID = 0;
  int MergeExp = 0;
  Color TrailColor{0, 0, 0, 0};
  bool TrailEnabled = false;
  int SellGold = 0;
  std::string MergeSkeletonModel;
  std::string MergeSkeletonSkin;
  std::string MergeSkeletonAnimation;
  Color MergeColorTop{0, 0, 0, 0};
  Color MergeColorBottom{0, 0, 0, 0};
  /// Shown in the collection book.
  bool CollectView = false;
  int SkillID = 0;
  int CollectRewardDia = 0;
  int Grade = 0;
  int AtlasNum = 0;
  torqlet::CarStatsType CarStatsType = torqlet::CarStatsType::Fixed;
  /// The "CarStats" row of a car whose CarStatsType is Random.
  int StatID = 0;

  /// Merging the last car of a chain draws a rare car instead.
  static constexpr int kEndOfChain = -1;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct CarTable : Table<CarTable, CarData> {
  static constexpr std::string_view tableName = "Cars";

  static Rows GetDataWithGarageType(GarageType type, bool collectView);
  /// For each rare car of the collection book, its id followed by those of all that it merges into.
  static std::map<int, std::vector<int>> GetRareCarFlow();
};

}  // namespace torqlet
