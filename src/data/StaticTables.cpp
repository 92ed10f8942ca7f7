/*
 * Fills the static tables from one place, one after another on the calling thread. Code that looks
 * up rows, such as a car finding its skill or the test store finding a shop row, needs this to
 * have run first. An exception from one table leaves the function at once, so that call does not
 * reach the tables below it.
 */
#include "data/StaticTables.h"

#include "data/tables/AchievementTable.h"
#include "data/tables/AdvertisementTable.h"
#include "data/tables/BaseTrackTable.h"
#include "data/tables/BuffTable.h"
#include "data/tables/CarBoxTable.h"
#include "data/tables/CarStatTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/CasterTable.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/CountryTable.h"
#include "data/tables/EnchantTable.h"
#include "data/tables/FaqTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/LeaderboardTable.h"
#include "data/tables/PlayerLevelTable.h"
#include "data/tables/PvpNpcTable.h"
#include "data/tables/PvpRankingRewardTable.h"
#include "data/tables/QuestTable.h"
#include "data/tables/RewardPoolTable.h"
#include "data/tables/ShopTable.h"
#include "data/tables/SkillTable.h"
#include "data/tables/TeamTable.h"
#include "data/tables/TimeAttackLeagueTable.h"
#include "data/tables/TrackTable.h"

namespace torqlet {

void LoadStaticTables() {
  // Rows in CarTable, the first table to be loaded, stand for a run that has its tables, so a
  // repeated call returns here and leaves the rows that records already point to alone.
  if (!CarTable::Datas().empty()) return;
  CarTable::Load();
  CharacterTable::Load();
  TeamTable::Load();
  PlayerLevelTable::Load();
  ConfigTable::Load();
  CarBoxTable::Load();
  RewardPoolTable::Load();
  TrackTable::Load();
  EnchantTable::Load();
  BuffTable::Load();
  QuestTable::Load();
  AchievementTable::Load();
  SkillTable::Load();
  CasterTable::Load();
  ShopTable::Load();
  ItemTable::Load();
  AdvertisementTable::Load();
  FaqTable::Load();
  BaseTrackTable::Load();
  TimeAttackLeagueTable::Load();
  CarStatTable::Load();
  PvpRankingRewardTable::Load();
  PvpNpcTable::Load();
  CountryTable::Load();
  LeaderboardTable::Load();
}

}  // namespace torqlet
