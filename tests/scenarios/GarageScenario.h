#pragma once

#include "data/records/Car.h"
#include "game/garage/CarSlot.h"
#include "game/garage/GarageUI.h"
#include "player/progress/RecordManager.h"
#include "player/util/Rewards.h"
#include "tests/scenarios/Scenario.h"

namespace torqlet {

/// A new player in the main scene, with the starter car in the first of five slots. The normal cars count as seen, so
/// that merging them opens no animation.
class GarageScenario : public Scenario {
 protected:
  GarageScenario() {
    game->SkipToGarage();
    for (int id = 1; id <= 10; ++id) RecordManager::Instance().CollectCar(id, 1);
  }

  static CarSlot& Slot(int index, int team = 0) {
    return *GarageUI::Find()->GetCarSlot(team == 0 ? GarageType::Normal : GarageType::Rare, team, index);
  }

  /// The kinds of car in the first slots of a page; 0 where there is none.
  static std::vector<int> Board(int slots, int team = 0) {
    std::vector<int> kinds;
    for (int i = 0; i < slots; ++i) kinds.push_back(Slot(i, team).car() ? Slot(i, team).car()->Data->id : 0);
    return kinds;
  }

  static void Give(std::initializer_list<int> kinds) {
    for (const int id : kinds) TQUtil::ReceiveReward(RewardType::Car, id, 1);
  }

  static Vec2 Centre(const SceneObject& object) { return object.WorldPosition() * kPixelsPerUnit; }

  /// Both wait for an icon that flies back.
  void Drag(CarSlot& from, CarSlot& to) {
    game->Drag(from.Object(), [&to] { return Centre(to.Object()); });
    game->Wait(0.4);
  }
  void Drag(CarSlot& from, std::string_view to) {
    game->Drag(from.Object(), [to] { return Centre(Select(to)); });
    game->Wait(0.4);
  }

  void ExpectAlert(std::string_view key) { EXPECT_EQ(game->Alert(), LangPack::Get(key)); }
};

}  // namespace torqlet
