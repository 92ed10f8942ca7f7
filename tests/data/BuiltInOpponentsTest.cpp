/*
 * Reads the opponents' file made for the server back through the game's own deck parser and
 * compares the cars of each deck with the PvpNpcTable row at the same position.
 */
#include <gtest/gtest.h>

#include "data/StaticTables.h"
#include "data/records/Car.h"
#include "data/records/PvpDeck.h"
#include "data/tables/PvpNpcTable.h"
#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"

namespace torqlet {
namespace {

TEST(BuiltInOpponentsTest, TheGameReadsEveryDeckThatTheBuildMakesForTheServer) {
  const Runtime runtime;
  LoadStaticTables();
  const auto npcs = JSONObject(Assets::Instance().Read("server/pvp-npcs.json").value()).GetJSONList("npcs").value();
  ASSERT_EQ(npcs.size(), PvpNpcTable::Datas().size());

  int teamBuffs = 0;
  for (std::size_t row = 0; row < npcs.size(); ++row) {
    const PvpDeck deck = TQUtil::DeserializePvpInfoB(npcs[row].GetString("pvpInfo"), true);
    std::vector<int> cars;
    for (const auto& [leg, car] : deck.Cars) cars.push_back(car->Data->id);
    EXPECT_EQ(cars, PvpNpcTable::Datas()[row]->CarIds) << "row " << row;
    teamBuffs += deck.TeamBuff != nullptr;
  }
  // A deck may come without a team buff, so just the total is checked: at least one must survive
  // the reading.
  EXPECT_GT(teamBuffs, 0);
}

}  // namespace
}  // namespace torqlet
