// The shipped tables, checked against each other and against the art, skeletons, sounds and texts that they name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

#include "data/StaticTables.h"
#include "data/tables/AchievementTable.h"
#include "data/tables/BaseTrackTable.h"
#include "data/tables/BuffTable.h"
#include "data/tables/CarBoxTable.h"
#include "data/tables/CarStatTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/CasterTable.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/ConfigTable.h"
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
#include "engine/animation/SkeletonLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/draw/ArtLibrary.h"
#include "framework/Config.h"
#include "framework/formats/TableFile.h"
#include "framework/lang/LangPack.h"

namespace torqlet {
namespace {

// A stat grade indexes lists of this length: the four base stats of a CarStatTable row and the
// grade rates of the settings.
constexpr std::size_t kStatGrades = 7;
constexpr std::size_t kRelayLegs = 3;

/// Runs `check` on every row, so that a failure names its table and row.
template <class Table, class Check>
void ForEachRow(Check check) {
  // A table without rows would run no check at all and pass unnoticed, so emptiness is a failure
  // of its own.
  EXPECT_FALSE(Table::Datas().empty()) << Table::tableName;
  for (const auto& row : Table::Datas()) {
    SCOPED_TRACE(Format("{0} row {1}", Table::tableName, row->id));
    check(*row);
  }
}

template <class Table>
void ExpectRows(const std::vector<int>& ids) {
  for (const int id : ids) EXPECT_TRUE(Table::GetData(id)) << Table::tableName << " has no row " << id;
}

void ExpectSprites(const std::vector<std::string>& names) {
  for (const std::string& name : names) EXPECT_TRUE(ArtLibrary::Instance().Find(name)) << "no sprite " << name;
}

void ExpectTexts(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) EXPECT_TRUE(LangPack::ContainsKey(key)) << "no text " << key;
}

void ExpectSound(const std::string& name) {
  EXPECT_TRUE(AudioClip::Load("effect/" + name)) << "no sound " << name;
}

// The assertion leaves just this helper, as the skeleton is dereferenced right after it. The
// calling test carries on with its next row.
void ExpectSkeleton(const std::string& path, const std::string& skin, const std::string& animation) {
  const auto skeleton = SkeletonLibrary::Find(path);
  ASSERT_TRUE(skeleton) << "no skeleton " << path;
  EXPECT_TRUE(IndexOfNamed(skeleton->skins, skin)) << path << " has no skin " << skin;
  EXPECT_TRUE(IndexOfNamed(skeleton->animations, animation)) << path << " has no animation " << animation;
}

void ExpectRates(const std::vector<float>& rates, std::size_t choices) {
  EXPECT_EQ(rates.size(), choices);
  EXPECT_NEAR(std::accumulate(rates.begin(), rates.end(), 0.0), 1, 1e-5);
}

void ExpectCarDraw(const std::vector<int>& ids, const std::vector<float>& rates) {
  ExpectRows<CarTable>(ids);
  ExpectRates(rates, ids.size());
}

/// The reward popups and lists show a pool as written, which is what was granted only when nothing is drawn.
void ExpectShownPools(const std::vector<int>& ids) {
  for (const int id : ids) {
    const auto pool = RewardPoolTable::GetData(id);
    ASSERT_TRUE(pool) << "no pool " << id;
    EXPECT_EQ(pool->rewardProvideType, RewardProvideType::Normal) << "pool " << id;
  }
}

template <class Row>
void ExpectTrackLook(const Row& track) {
  ExpectSprites({track.TrackResistanceIconName});
  ExpectTexts({Format("TrackElemental_{0}", track.Elemental)});
  EXPECT_TRUE(ArtLibrary::Instance().FindTexture("UITexture/Track/" + track.ImageFileName)) << track.ImageFileName;
}

/// The rows met by following `next` from `first`. Stops, with a failure, where the chain meets itself.
template <class Table, class Row>
typename Table::Rows Chain(int first, int Row::*next) {
  typename Table::Rows chain;
  // The walk ends at the first id without a row, whatever that id is, and the row before it is the
  // last one kept. `next` chooses the column, so cars and quests can share this function.
  for (auto row = Table::GetData(first); row; row = Table::GetData((*row).*next)) {
    // Without the break a loop in the table would keep the walk going for good: 1, 2, 1 stops at
    // the third step with 1 and 2 in the chain.
    if (std::ranges::count(chain, row) > 0) {
      ADD_FAILURE() << "the chain comes back to " << row->id;
      break;
    }
    chain.push_back(row);
  }
  return chain;
}

class Content : public testing::Test {
 protected:
  // m_runtime is a member, so it exists before this body runs and until the test is over.
  // GoogleTest builds a new fixture for each test, which therefore loads the tables afresh.
  Content() { LoadStaticTables(); }

  static const ConfigData& Settings() { return ConfigTable::Get(); }

 private:
  Runtime m_runtime;
};

TEST_F(Content, RowsHaveUniqueIdsAndEveryLanguage) {
  const std::vector<std::string> files = Assets::Instance().List("tables", ".tsv");
  // The count guards against a table that drops out of the list, which the loop below could not
  // notice. It has to change with the number of table files.
  EXPECT_EQ(files.size(), 25u);
  for (const std::string& file : files) {
    std::set<int> ids;
    for (const JSONObject& row : TableFile(*Assets::Instance().Read(file)).rows) {
      const int id = row.GetInt("ID");
      EXPECT_TRUE(ids.insert(id).second) << file << " repeats " << id;
      for (const std::string column : {"Name", "Desc"}) {
        // A column counts as translated when the row has its English twin; the others are skipped.
        if (!row.FindString(column + "_ENG")) continue;
        for (const Enumerator& language : Enumerators<LangType>().first(kLanguageCount)) {
          // Korean sits in the column without a suffix: for Name, KOR reads Name and ENG reads
          // Name_ENG.
          const std::string name = language.name == "KOR" ? column : Format("{0}_{1}", column, language.name);
          EXPECT_NE(row.GetString(name), "") << file << " row " << id << " lacks " << name;
        }
      }
    }
  }
}

TEST_F(Content, CarsNameWhatExists) {
  ForEachRow<CarTable>([](const CarData& car) {
    ExpectSprites({car.IconFileName, car.IngameSpriteName});
    // Car 1 starts the normal chain, so no merge leads to it and it needs no merge skeleton. The
    // normal cars above it do, and so do the rare ones.
    const bool madeByMerge = car.Type == GarageType::Rare || (car.id > 1 && car.id <= Config::HIGH_NORMAL_CAR_ID);
    if (madeByMerge)
      ExpectSkeleton("Merge/" + car.MergeSkeletonModel, car.MergeSkeletonSkin, car.MergeSkeletonAnimation);
    if (car.Type == GarageType::Normal) {
      EXPECT_EQ(car.TeamID, 0);
      return;
    }
    ExpectRows<SkillTable>({car.SkillID});
    const auto racer = CharacterTable::GetData(car.CharacterID);
    ASSERT_TRUE(racer);
    EXPECT_EQ(car.TeamID, racer->TeamID);
    // Comparing two conditions works both ways: the car that its racer names must have CollectView
    // set, and the racer's other cars must not. The next line ties random stats to one team in the
    // same way.
    EXPECT_EQ(car.CollectView, car.id == racer->CarID);
    EXPECT_EQ(car.CarStatsType == CarStatsType::Random, car.TeamID == Config::CONST_NIGHTMARE_TEAM_ID);
    if (car.CarStatsType == CarStatsType::Random) ExpectRows<CarStatTable>({car.StatID});
  });
  ForEachRow<CarStatTable>([](const CarStatData& stats) {
    // The lists are ordered by grade, so a better grade may equal the one below it but never fall
    // short of it.
    for (const auto* list : {&stats.BaseSpeed, &stats.BaseCornering, &stats.BaseGear, &stats.BaseGold}) {
      EXPECT_EQ(list->size(), kStatGrades);
      EXPECT_TRUE(std::ranges::is_sorted(*list));
    }
  });
  ForEachRow<CarBoxTable>([](const CarBoxData& box) {
    ExpectSprites({box.IconFileName});
    ExpectCarDraw(box.RewardCarIDs, box.BaseRewardCarRates);
    // Boxes hold normal cars, so their ids stay at or below the last one of the normal chain.
    EXPECT_THAT(box.RewardCarIDs, testing::Each(testing::Le(Config::HIGH_NORMAL_CAR_ID)));
  });
}

TEST_F(Content, OnlyTheNormalChainEndsInARareDraw) {
  const auto normal = Chain<CarTable>(1, &CarData::NextID);
  ASSERT_EQ(std::ssize(normal), Config::HIGH_NORMAL_CAR_ID);
  // Chain stops at -1 and at 0 alike, since neither has a row, so the end value is compared
  // separately: -1 after the last normal car, 0 after the fifth car of a racer.
  EXPECT_EQ(normal.back()->NextID, -1);
  ForEachRow<CharacterTable>([](const CharacterData& racer) {
    const auto chain = Chain<CarTable>(racer.CarID, &CarData::NextID);
    ASSERT_EQ(chain.size(), 5u);
    EXPECT_EQ(chain.back()->NextID, 0);
    for (const auto& car : chain) EXPECT_EQ(car->CharacterID, racer.id);
  });
}

TEST_F(Content, RacersTeamsAndTracksNameWhatExists) {
  ForEachRow<CharacterTable>([](const CharacterData& racer) {
    ExpectSprites({racer.UpgradeIconFileName, Format("upgrade_team_cha_{0}", racer.id),
                   Format("upgrade_team_cha_{0}_off", racer.id), Format("r_nickname_cha_{0}", racer.id)});
    ExpectTexts({racer.SubDesc});
    ExpectSkeleton("Character/" + racer.Model, racer.Skin, "animation");
    const auto team = TeamTable::GetData(racer.TeamID);
    ASSERT_TRUE(team);
    // The link must hold from both ends: the racer names the team, and the team lists the racer.
    EXPECT_THAT(team->TeamCharacterIDs, testing::Contains(racer.id));
  });
  ForEachRow<TeamTable>([](const TeamData& team) {
    ExpectRows<CharacterTable>(team.TeamCharacterIDs);
    ExpectSprites({team.IconFileName, team.IconFileNameLarge, team.BadgeIconFileName, team.BuffIconFileName});
    ExpectTexts({Format("{0}_desc", team.SkillType)});
  });
  ForEachRow<SkillTable>([](const SkillData& skill) {
    ExpectSprites({skill.EffectCharacterIconFileName, skill.EffectFrameBGFileName, skill.EffectFrameDecoFileName1,
                   skill.EffectFrameDecoFileName2});
    ExpectTexts({Format("Desc_{0}", skill.SkillType)});
    // A brace left in the finished text means that a placeholder such as {0} got no value.
    EXPECT_THAT(skill.Descript(), testing::Not(testing::HasSubstr("{")));
  });
  ForEachRow<TrackTable>([](const TrackData& track) {
    ExpectTrackLook(track);
    ExpectTexts({Format("TrackDesc_{0}", track.id), Format("TrackBuff_{0}", track.id)});
    if (track.TeamID != 0) ExpectRows<TeamTable>({track.TeamID});
  });
  ForEachRow<BaseTrackTable>(ExpectTrackLook<BaseTrackData>);
  ForEachRow<CasterTable>([](const CasterData& line) { ExpectSprites({line.IconFileName}); });
  ForEachRow<LeaderboardTable>([](const LeaderboardData& board) { ExpectSprites({board.BgSpriteName}); });
}

TEST_F(Content, SoundsExist) {
  ForEachRow<TeamTable>([](const TeamData& team) { ExpectSound(team.Sound); });
  ForEachRow<CasterTable>([](const CasterData& line) { ExpectSound(line.Sound); });
}

TEST_F(Content, UpgradesReachTheirCapsAndGiveWhatThePreviewShows) {
  // The rows of EnchantTable are levels, so each cap must be the id of a row. The loop below also
  // asks every level above 0 for the one before it, so no level on the way to a cap can be
  // missing.
  ExpectRows<EnchantTable>({Settings().MaxCharacterEnchant, Settings().MaxTrackGoldEnchant,
                            Settings().MaxTrackTeamBadgeEnchant, Config::MAX_TEAM_BUFF_ENCHANT});
  ForEachRow<EnchantTable>([](const EnchantData& level) {
    if (level.id == 0) return;
    const auto before = EnchantTable::GetData(level.id - 1);
    ASSERT_TRUE(before);
    using E = EnchantData;
    // The first entry spells out std::pair, which fixes the element type for the braced entries
    // after it. Each one pairs a running total with its step: a total of 0.3 at level 3 and a step
    // of 0.1 at level 4 ask for a total of 0.4 at level 4.
    for (const auto& [total, step] : {std::pair(&E::TotalCharacterIncreaseSpeed, &E::CharacterIncreaseSpeed),
                                      {&E::TotalCharacterIncreaseCornering, &E::CharacterIncreaseCornering},
                                      {&E::TotalCharacterIncreaseGear, &E::CharacterIncreaseGear},
                                      {&E::TotalCharacterIncreaseGold, &E::CharacterIncreaseGold},
                                      {&E::TotalTeamBuffEnchantIncrease, &E::TeamBuffEnchantIncrease},
                                      {&E::TotalOtherBuffEnchantIncrease, &E::OtherBuffEnchantIncrease}}) {
      EXPECT_FLOAT_EQ(level.*total, (*before).*total + level.*step);
    }
    EXPECT_EQ(level.TotalBatteryBuffEnchantIncrease,
              before->TotalBatteryBuffEnchantIncrease + level.BatteryBuffEnchantIncrease);
  });
  std::set<SkillType> upgraded;
  ForEachRow<BuffTable>([&](const BuffData& buff) {
    EXPECT_TRUE(upgraded.insert(buff.SkillType).second);
    ExpectRows<EnchantTable>({buff.MaxEnchant});
    ExpectSprites({buff.IconFileName});
    if (!buff.SubDescKey.empty()) ExpectTexts({buff.SubDescKey});
    if (buff.UpgradeTab == UpgradeTab::Parts) ExpectTexts({Format("Desc_{0}", buff.SkillType)});
  });
  // As no type repeats, this is also the number of rows, and a new upgrade has to raise it.
  EXPECT_EQ(upgraded.size(), 13u);
}

TEST_F(Content, EveryDrawOfTheSettingsPicksSomething) {
  const ConfigData& settings = Settings();
  ExpectCarDraw(settings.MergeRareCarIds, settings.MergeRareCarRates);
  ExpectCarDraw(settings.FirstMergeRareCarIds, settings.FirstMergeRareCarRates);
  ExpectCarDraw(settings.SponsorLowDropCarIds, settings.SponsorLowDropCarRates);
  ExpectCarDraw(settings.SponsorHighDropCarIds, settings.SponsorHighDropCarRates);
  ExpectRates(settings.DroneGoldBuffTimeRates, settings.DroneGoldBuffTimes.size());
  ExpectRates(settings.MergeRareRandomStatGradeRates, kStatGrades);
  // A longer list would let a merge pass the best grade.
  EXPECT_EQ(settings.MergeStatGradeRates.size(), kStatGrades);
  // The first member is also the number of choices: a span of 3 needs 3 rates that add up to 1.
  for (const auto& [span, rates] : settings.MergeStatGradeRates) ExpectRates(rates, span);
  EXPECT_TRUE(std::ranges::is_sorted(settings.PurchaseCarPriceRanges));
  EXPECT_GT(ConfigTable::GetPurchaseCarIncrementPrice(settings.BaseCarPurchasePrice), 0);
}

TEST_F(Content, PoolsGrantWhatExists) {
  ForEachRow<RewardPoolTable>([](const RewardPoolData& pool) {
    const std::size_t entries = pool.RewardTypes.size();
    // Position i in all three lists describes one entry, and the loop below indexes them together,
    // so unequal lengths must stop this row. The assertion returns from the lambda, and the next
    // pool is still checked.
    ASSERT_EQ(pool.RewardIDs.size(), entries);
    ASSERT_EQ(pool.RewardValues.size(), entries);
    if (pool.rewardProvideType != RewardProvideType::Normal) ExpectRates(pool.RewardRates, entries);
    if (pool.rewardProvideType == RewardProvideType::Random) {
      EXPECT_EQ(pool.FixedStatGrades.size(), entries);
    }
    for (std::size_t i = 0; i < entries; ++i) {
      const int id = pool.RewardIDs[i];
      EXPECT_GT(pool.RewardValues[i], 0);
      switch (pool.RewardTypes[i]) {
        case RewardType::Car:
          ExpectRows<CarTable>({id});
          break;
        case RewardType::Item:
          ExpectRows<ItemTable>({id});
          break;
        case RewardType::TeamBadge:
          ExpectRows<TeamTable>({id});
          break;
        case RewardType::TrackSlot:
          ExpectRows<TrackTable>({id});
          break;
        case RewardType::GarageSlot:
          // The ID here holds a GarageType and not the id of a row.
          EXPECT_EQ(static_cast<GarageType>(id), GarageType::Normal);
          break;
        case RewardType::CarBox:
          ASSERT_TRUE(CarBoxTable::GetData(id));
          EXPECT_NE(CarBoxTable::GetData(id)->BoxType, BoxType::Normal) << "a full garage would lose it";
          break;
        default:
          // The remaining types have no row looked up for them. They are checked for their texts,
          // one key plain and one with _eng.
          ExpectTexts({Format("{0}", pool.RewardTypes[i]), Format("{0}_eng", pool.RewardTypes[i])});
      }
    }
  });
  ForEachRow<ItemTable>([](const ItemData& item) {
    ExpectSprites({item.IconFileName});
    const auto pool = RewardPoolTable::GetData(item.RewardPoolID);
    ASSERT_TRUE(pool);
    // An item that opened into another item could go on nesting, so its pool must hold other kinds
    // of reward.
    EXPECT_THAT(pool->RewardTypes, testing::Not(testing::Contains(RewardType::Item)));
  });
  EXPECT_EQ(Settings().AttendanceRewardPoolIds.size(), 7u);
  ExpectShownPools(Settings().AttendanceRewardPoolIds);
  ForEachRow<PlayerLevelTable>([](const PlayerLevelData& level) { ExpectShownPools({level.RewardPoolID}); });
  ForEachRow<PvpRankingRewardTable>([](const PvpRankingRewardData& band) { ExpectShownPools({band.RewardPoolID}); });
}

TEST_F(Content, TheRowsThatTheCodeNamesExist) {
  ExpectRows<CarTable>({1000, 1001});
  ExpectRows<CarBoxTable>({1, 2});
  ExpectRows<TrackTable>({1, 2, 3, 4, 5});
  ExpectRows<PvpRankingRewardTable>({1, 2, 3, 4, 5});
  ExpectRows<FaqTable>({9, 14, 19, 22, 25, 26, 27});
  EXPECT_TRUE(LeaderboardTable::GetData(LeaderboardType::TimeAttackRanking));
  for (const Enumerator& trigger : Enumerators<CasterTiriggerType>()) {
    EXPECT_TRUE(CasterTable::RandomData(static_cast<CasterTiriggerType>(trigger.value))) << trigger.name;
  }
}

TEST_F(Content, TheShopSellsWhatItsScreensExpect) {
  const std::pair<int, PriceType> fixedRows[] = {
      {7, PriceType::Diamond}, {8, PriceType::Diamond},    {11, PriceType::AD},  {12, PriceType::Cash},
      {13, PriceType::Cash},   {15, PriceType::TeamBadge}, {17, PriceType::Gem}, {19, PriceType::Gem}};
  for (const auto& [id, price] : fixedRows) {
    ASSERT_TRUE(ShopTable::GetData(id)) << id;
    EXPECT_EQ(ShopTable::GetData(id)->priceType, price) << id;
  }

  // Starts with the id of the quick merge, so an offer that uses the same AdId fails just like two
  // offers that share one.
  std::set<int> coolDowns{Config::AD_STORAGE_QUICK_MERGE_ID};
  ForEachRow<ShopTable>([&](const ShopData& offer) {
    ExpectSprites({offer.IconFileName});
    ExpectTexts({Format("PurchaseLimit_{0}", offer.PurchaseLimitType)});
    if (!offer.PurchasePopupDesc.empty()) ExpectTexts({offer.PurchasePopupDesc});
    // Both sides must agree: a cash offer needs an InappID, and an offer with another kind of
    // price must have none.
    EXPECT_EQ(offer.InappID().empty(), offer.priceType != PriceType::Cash);
    // With a 32-bit int the division gives 2149633, and 999 times that is 2147483367, which still
    // fits. A price one higher would make 2147484366 and overflow.
    EXPECT_LE(offer.Price, std::numeric_limits<int>::max() / 999) << "up to 999 are bought at once";
    if (offer.priceType == PriceType::AD) {
      EXPECT_TRUE(coolDowns.insert(offer.AdId).second);
      EXPECT_LE(offer.AdIntervalSec, 3600) << "the countdown shows no hours";
    }
    const auto pool = offer.RewardPoolData();
    ASSERT_TRUE(pool);
    // The order of the branches matters: the two badge offers are picked out by id before the menu
    // type is looked at.
    if (offer.id == Config::CONST_TEAM_BADGE_CASH || offer.id == Config::CONST_TEAM_BADGE_AD) {
      EXPECT_EQ(pool->rewardProvideType, RewardProvideType::UnifiedRandom);
    } else if (offer.type == ShopMenuType::Event || offer.type == ShopMenuType::Gem) {
      EXPECT_EQ(pool->rewardProvideType, RewardProvideType::Random);
      EXPECT_THAT(pool->RewardTypes, testing::Each(RewardType::Car));
      EXPECT_THAT(pool->RewardValues, testing::Each(1));
      for (const int id : pool->RewardIDs) {
        const auto car = CarTable::GetData(id);
        EXPECT_TRUE(car && car->TeamID == Config::CONST_NIGHTMARE_TEAM_ID) << id;
      }
    } else {
      ExpectShownPools({offer.RewardPoolID});
    }
  });
}

TEST_F(Content, TheQuestsFormOneChainThatTheBarCanDescribe) {
  const auto chain = Chain<QuestTable>(1, &QuestData::NextQuestID);
  // Chain never holds a row twice, so equal sizes mean that each quest is reached once from quest
  // 1.
  EXPECT_EQ(chain.size(), QuestTable::Datas().size());
  ForEachRow<QuestTable>([](const QuestData& quest) {
    ExpectShownPools({quest.RewardPoolID});
    // A TargetID of 0 names no single target and takes the AllDesc text; another id names one
    // target and takes EachDesc.
    ExpectTexts({Format(quest.TargetID == 0 ? "{0}_AllDesc" : "{0}_EachDesc", quest.QuestType)});
    if (quest.TargetID == 0) return;
    switch (quest.QuestType) {
      using enum QuestType;
      case TrackUpgradeGold:
      case TrackUpgradeTeamBadge:
      case TrackUpgradeSlot:
      case TrackFinish:
        return ExpectRows<TrackTable>({quest.TargetID});
      case UpgradeTeam:
      case GainTeamBadge:
        return ExpectRows<TeamTable>({quest.TargetID});
      case UpgradeCharacter:
        return ExpectRows<CharacterTable>({quest.TargetID});
      case UpgradeOther:
        return ExpectRows<BuffTable>({quest.TargetID});
      // The types without a case of their own aim at a car, so a new type with another kind of
      // target needs its own case.
      default:
        return ExpectRows<CarTable>({quest.TargetID});
    }
  });
  std::set<AchievementType> counted;
  ForEachRow<AchievementTable>([&](const AchievementData& achievement) { counted.insert(achievement.Type); });
  // The value of None serves as the number of types, which holds while it stands last in an enum
  // that counts from 0. Since the set drops repeats, several rows of one type count once.
  EXPECT_EQ(counted.size(), static_cast<std::size_t>(AchievementType::None));
}

TEST_F(Content, FloorsAndOpponentsCanBeRaced) {
  int floorNumber = 0;
  ForEachRow<TimeAttackLeagueTable>([&](const TimeAttackLeagueData& floor) {
    EXPECT_EQ(floor.id, ++floorNumber);
    ExpectRows<BaseTrackTable>({floor.TimeAttackTrackID});
    EXPECT_EQ(floor.TrackGoalCounts.size(), kRelayLegs);
    ASSERT_EQ(floor.GoalTimes.size(), 3u);
    // The goal times must get strictly harder: 90, 80, 70 passes, while 90, 80, 80 fails.
    EXPECT_GT(floor.GoalTimes[0], floor.GoalTimes[1]);
    EXPECT_GT(floor.GoalTimes[1], floor.GoalTimes[2]);
    EXPECT_EQ(floor.RewardPoolIDs.size(), floor.GoalTimes.size());
    ExpectShownPools(floor.RewardPoolIDs);
  });
  std::set<std::string> nicknames;
  ForEachRow<PvpNpcTable>([&](const PvpNpcData& opponent) {
    EXPECT_TRUE(nicknames.insert(opponent.Nickname).second);
    ExpectRows<CarTable>(opponent.CarIds);
    // A set drops repeats, so a car used on two legs fails: 11, 14, 11 leaves 2 ids.
    EXPECT_EQ(std::set(opponent.CarIds.begin(), opponent.CarIds.end()).size(), kRelayLegs);
    EXPECT_EQ(opponent.StatGrades.size(), kRelayLegs);
    ExpectRows<EnchantTable>({opponent.PartsUpgradeLevel, opponent.CharacterUpgradeLevel, opponent.TeamUpgradeLevel});
  });
  constexpr int kPlayers = 500;
  for (int rank = 1; rank <= kPlayers; ++rank) EXPECT_TRUE(PvpRankingRewardTable::GetData(rank, kPlayers)) << rank;
  for (int rank = 1; rank <= PvpRankingRewardTable::kLastFixedRank; ++rank) {
    // Picks the bands whose upper end is a fixed rank. Both ends belong to the band.
    const auto holdsRank = [rank](const PvpRankingRewardData& band) {
      return band.RankOperators.at(1) == RankOperator::Fixed && band.Ranks.at(0) <= rank && rank <= band.Ranks.at(1);
    };
    // Exactly one band must hold the rank. With bands 1 to 3 and 3 to 5, rank 3 finds two; a gap
    // finds none.
    EXPECT_EQ(PvpRankingRewardTable::FindAll(holdsRank).size(), 1u) << "bands overlap at " << rank;
  }
}

TEST_F(Content, TheAccountTextsAreUsable) {
  EXPECT_TRUE(LangPack::ContainsKey("TermsDocument"));
  EXPECT_TRUE(LangPack::ContainsKey("PrivacyDocument"));
  // An empty word would forbid every nickname, and one that ends in a line break none.
  const std::string words = "|" + Assets::Instance().Read("text/Slang.txt").value_or("") + "|";
  EXPECT_EQ(words.find("||"), std::string::npos);
  EXPECT_EQ(words.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace torqlet
