/*
 * Fills car rows from JSON cells and answers two queries over the loaded table: the cars of one
 * garage type, and the merge chain of each rare car in the collection book. The chain query starts
 * from the result of the first and then follows NextID from row to row by id lookup.
 */
#include "data/tables/CarTable.h"

#include <algorithm>

#include "framework/tables/Cells.h"

namespace torqlet {

void CarData::setDatas(const JSONObject& data) {
  BaseSpeed = data.GetFloat("BaseSpeed");
  BaseCornering = data.GetFloat("BaseCornering");
  BaseGear = data.GetFloat("BaseGear");
  BaseGold = data.GetInt("BaseGold");
  IconFileName = data.GetString("IconFileName");
  IngameSpriteName = data.GetString("IngameSpriteName");
  IconScale = data.GetFloat("IconScale");
  NextID = data.GetInt("NextID");
  Type = Cells::Enum<GarageType>(data, "Type");
  CharacterID = data.GetInt("CharacterID");
  TeamID = data.GetInt("TeamID");
  MergeExp = data.GetInt("MergeExp");
  // Without the column the colour keeps its default of four zeros.
  if (data.Has("TrailColor")) TrailColor = Cells::Colour(data, "TrailColor");
  TrailEnabled = Cells::Flag(data, "TrailEnabled");
  SellGold = data.GetInt("SellGold");
  MergeSkeletonModel = data.GetString("MergeSkeletonModel");
  MergeSkeletonSkin = data.GetString("MergeSkeletonSkin");
  MergeSkeletonAnimation = data.GetString("MergeSkeletonAnimation");
  // A cell of at most one character counts as blank, so a lone placeholder mark is not handed to
  // the colour parser; the same holds for the bottom colour.
  if (data.GetString("MergeColorTop").size() > 1) MergeColorTop = Cells::Colour(data, "MergeColorTop");
  if (data.GetString("MergeColorBottom").size() > 1) MergeColorBottom = Cells::Colour(data, "MergeColorBottom");
  CollectView = Cells::Flag(data, "CollectView");
  SkillID = data.GetInt("SkillID");
  CollectRewardDia = data.GetInt("CollectRewardDia");
  Grade = data.GetInt("Grade");
  AtlasNum = data.GetInt("AtlasNum");
  if (data.Has("CarStatsType")) CarStatsType = Cells::Enum<torqlet::CarStatsType>(data, "CarStatsType");
  StatID = data.GetInt("StatID");
}

CarTable::Rows CarTable::GetDataWithGarageType(GarageType type, bool collectView) {
  return FindAll([=](const CarData& car) { return car.Type == type && car.CollectView == collectView; });
}

std::map<int, std::vector<int>> CarTable::GetRareCarFlow() {
  std::map<int, std::vector<int>> flows;
  // CollectView and the Rare type decide only where a chain starts. Cars further along are added
  // whatever their type or flag.
  for (const RowPtr& first : GetDataWithGarageType(GarageType::Rare, true)) {
    // The walk ends when GetData finds no row or when an id is already in the chain: 7, 8, 9 and
    // back to 8 gives {7, 8, 9}.
    std::vector<int> chain;
    // A chain that runs in a circle ends before its first repetition.
    for (RowPtr car = first; car && std::ranges::count(chain, car->id) == 0; car = GetData(car->NextID)) {
      chain.push_back(car->id);
    }
    // Should two rows share an id, emplace keeps the chain stored first.
    flows.emplace(first->id, std::move(chain));
  }
  return flows;
}

}  // namespace torqlet
