/*
 * Plays the game at random and damages its saves, to show that loading always leaves a game that
 * can go on. SavedGame supplies the moves, a full save to start from and the books on car keys;
 * LongPlay mixes moves with reloads, backups and restores. The damage tests take a well-played
 * save, change one key through Load and look at what the game made of it. Text that had to be
 * repaired or refused is expected again under the same key with kDamagedSuffix added. EveryNumber
 * extends this to the numbers inside the saved text by writing the slices out again after the
 * load.
 */
#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "data/SavedSlice.h"
#include "data/records/StorageData.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/RewardPoolTable.h"
#include "data/tables/ShopTable.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "player/TQUtil.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/garage/TrackManager.h"
#include "player/limits/AdvertisementStorageManager.h"
#include "player/limits/DestoryTimeStorageManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/AttendanceManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/util/Backup.h"
#include "tests/player/PlayerTest.h"

namespace torqlet {
namespace {

/// A player who does whatever the dice say, and the books that say which cars there must be.
class SavedGame : public PlayerTest {
 protected:
  // The upper bound of Range is excluded, so the roll is 0 to 19 and the number of cases sets how
  // often a move comes up: merging has 5 chances in 20, spending has the 2 left for default.
  void PlayOneMove() {
    switch (dice.Range(0, 20)) {
      case 0:
      case 1:
        return Buy();
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
        return Merge();
      case 7:
      case 8:
        return Sell();
      case 9:
        if (const auto box = Any(boxes.CarBoxs())) garage->Open(box);
        return;
      case 10:
        Win(Any(CarTable::Datas())->id);
        return;
      case 11:
        TQUtil::ReceiveRewardPool(Any(RewardPoolTable::Datas()));
        return;
      case 12:
      case 13:
        return boxes.CheckDropCarbox();
      case 14:
        // The clock may jump back by almost 28 hours or on by almost 42, so dates change in both
        // directions during play.
        return clock.Advance(TimeSpan::FromSeconds(dice.Range(-100'000, 150'000)));
      case 15:
        return Upgrade();
      case 16:
        return Claim();
      case 17:
        return Race();
      default:
        return Spend();
    }
  }

  void ExpectSoundGame() {
    EXPECT_EQ(garage->board, FakeGarage::FromLists());

    // Each key ever handed out must turn up exactly once: on a car in the garages, on a car in
    // storage, or among the gone. If cars 1 and 2 merge into car 3, the gone keys 1 and 2 and the
    // living 3 make up 1 to 3, the saved counter. A lost car leaves a gap, a doubled one a repeat.
    std::vector<int> keys = goneKeys;
    for (const auto& car : cars.Cars()) keys.push_back(car->UniqueKey);
    for (const auto& entry : storage.StorageDatas()) {
      if (entry->car) keys.push_back(entry->car->UniqueKey);
    }
    std::ranges::sort(keys);
    std::vector<int> handedOut(store.GetInt(Config::SAVE_UNIQUE_KEY));
    std::iota(handedOut.begin(), handedOut.end(), 1);
    EXPECT_EQ(keys, handedOut);

    EXPECT_GE(std::min({wallet.Gold(), wallet.Diamond(), wallet.Gem(), wallet.TimeAttackTicket()}), 0);
    for (const auto& team : TeamTable::Datas()) EXPECT_GE(wallet.GetTeamBadge(team->id), 0);
  }

  /// Plays until every slice holds something.
  Preferences::Values WellPlayedSave() {
    // Random moves cannot be relied on to reach each slice, so the calls after them write the
    // rarer ones directly. The result is a copy, which stays whole when the store is emptied.
    for (int i = 0; i < 400; ++i) PlayOneMove();
    FillPage(1);
    Win(1);
    user.SaveQuitTime();
    user.SaveSponsorTime();
    user.PurchaseQuickMergeTime();
    user.SaveHighGoldPerSec(3);
    user.SetPlayTime();
    user.SetEffectEnabled(true);
    user.SetPlayerCharacterID(1);
    user.ShowCrossBannerPopup();
    DestoryTimeStorageManager::Instance().WatchAd(1, 60);
    TimeAttackLeagueManager::Instance().EnterTimeAttack();
    TimeAttackLeagueManager::Instance().SaveTimeAttackData();
    return store.All();
  }

  // Starts from an empty store, so nothing set aside by an earlier load remains. The changed key
  // is written last to win over its saved value, and the running game then reads it all through
  // LoadDatas.
  void Load(const Preferences::Values& save, std::string_view changedKey, Preferences::Value value) {
    store.DeleteAll();
    for (const auto& [key, saved] : save) store.Set(key, saved);
    store.Set(changedKey, std::move(value));
    user.LoadDatas();
  }

  // Chooses the moves apart from the fixture's draws, so the number of draws the game takes does
  // not shift which dice are thrown. The fixed seed makes a failure repeatable.
  RandomSource dice{1};
  std::vector<int> goneKeys;
  int merges = 0;

 private:
  template <class T>
  T Any(const std::vector<T>& items) {
    // An empty list gives a null pointer or 0. Callers that pick from the player's own cars or
    // boxes have to allow for that; those that pick from a table count on it having rows.
    return items.empty() ? T() : items[dice.Range(0, static_cast<int>(items.size()))];
  }

  void Buy() {
    auto& records = RecordManager::Instance();
    // The slot is looked for before the gold is taken, or a full garage would cost the price of a
    // car. The purchase is counted last, since it can raise the price that was just paid.
    if (cars.GetEmptySlot(GarageType::Normal, 0) < 0 || !wallet.UseGold(records.CarPurchasePrice())) return;
    garage->ShowNewCar(cars.AddCar(1, -1, false));
    records.PurchaseCar();
  }

  void Merge() {
    const auto base = Any(cars.Cars());
    const auto twin = base ? cars.GetHighUniqueKeyOneCar(base->Data->id) : nullptr;
    // The twin can be the base itself when it is the only car of its kind, and both are null when
    // there are no cars. Merge has to answer false for such pairs, as the lines below read the
    // keys of both.
    if (!garage->Merge(base, twin, dice.Range(0, 2) == 0)) return;
    goneKeys.insert(goneKeys.end(), {base->UniqueKey, twin->UniqueKey});
    QuestManager::Instance().AddQuestValue(QuestType::CarFusion, 1);
    AchievementManager::Instance().AddAchievementValue(AchievementType::CarFusion, 1);
    ++merges;
  }

  void Sell() {
    const auto car = Any(cars.Cars());
    if (!car) return;
    garage->Sell(car);
    wallet.AddGold(car->Data->SellGold);
    goneKeys.push_back(car->UniqueKey);
  }

  void Upgrade() {
    const auto buff = Any(BuffManager::Instance().Buffs());
    if (wallet.Use(buff->Data->WealthType, 0, buff->GetEnchantPrice())) buff->OnEnchant();

    const int team = Any(TeamTable::Datas())->id;
    auto& teamBuffs = TeamBuffManager::Instance();
    if (wallet.UseTeamBadge(team, teamBuffs.GetTeamBuff(team)->GetEnchantPrice())) teamBuffs.OnEnchantTeamBuff(team);

    const auto racer = Any(CharacterManager::Instance().Characters());
    if (racer && wallet.UseGold(racer->EnchantGoldPrice())) racer->OnEnchant();
    // State has to be the same after a reload at any later move, so a level that was paid for must
    // be in the store when the move ends.
    CharacterManager::Instance().SaveCharacterData();
  }

  void Claim() {
    QuestManager::Instance().OnReward();
    AchievementManager::Instance().OnAllRewardAchievements();
    RecordManager::Instance().OnRewardCollectCar(Any(CarTable::Datas()));
    if (AttendanceManager::Instance().Valid()) AttendanceManager::Instance().OnReward();
    user.OnOfflineReward();
  }

  void Race() {
    if (const auto car = Any(cars.Cars())) storage.AddPlayCar(car->UniqueKey);
    if (storage.PlayCarKeys().size() > 3) storage.RemovePlayCar(Any(storage.PlayCarKeys()));
    wallet.UseTimeAttackTicket(1);
  }

  void Spend() {
    if (wallet.UseDiamond(Config::SPEED_UP_CASH_PRICE)) user.AddSpeedUpTime(Config::SPEED_UP_SEC);
    if (wallet.UseGem(dice.Range(-2, 9))) user.AddDoubleGoldBuffTime(60);
    ShopStorageManager::Instance().Purchase(Any(ShopTable::Datas()));
    AdvertisementStorageManager::Instance().WatchAd(1, 600);
  }
};

class LongPlay : public SavedGame, public testing::WithParamInterface<int> {};

TEST_P(LongPlay, NeverSharesASlotLosesACarOrOverdrawsAndSurvivesReloadsAndRestores) {
  // The dead keys and the time are held by the test and not by the backup, so they are kept beside
  // it and wound back together with it.
  struct Kept {
    std::string backup, state;
    std::vector<int> goneKeys;
    DateTime time;
  };
  dice.Seed(GetParam());
  draws.Seed(GetParam());
  std::optional<Kept> kept;

  for (int move = 0; move < 2000 && !HasFailure(); ++move) {
    SCOPED_TRACE(move);
    // Of 200 rolls 8 reload, 4 take a backup and 1 restores the latest one, which over 2000 moves
    // makes about 80, 40 and 10. A restore rolled before there is a backup becomes an ordinary
    // move.
    const int roll = dice.Range(0, 200);
    if (roll < 8) {
      const std::string before = State();
      roll % 2 == 0 ? Reload() : user.LoadDatas();
      EXPECT_EQ(State(), before);
    } else if (roll < 12) {
      kept = {TQUtil::GetDataBackUp(), State(), goneKeys, DateTime::Now()};
    } else if (roll == 12 && kept) {
      ASSERT_TRUE(TQUtil::RestoreBackup(kept->backup));
      // The game plays on for a few moves between the restore and the load. Nothing it saves in
      // that time may reach the restored state, and the keys used up in these moves are forgotten
      // with them.
      for (int i = 0; i < 5; ++i) PlayOneMove();
      clock.Set(kept->time);
      user.LoadDatas();
      goneKeys = kept->goneKeys;
      EXPECT_EQ(State(), kept->state);
    } else {
      PlayOneMove();
    }
    ExpectSoundGame();
  }
  // Guards against a run in which nearly all moves are refused and the checks above pass without
  // testing much.
  EXPECT_GT(merges, 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongPlay, testing::Values(1, 2, 3));

TEST_F(SavedGame, LoadsAndPlaysOnWhicheverKeyIsDamaged) {
  const Preferences::Values save = WellPlayedSave();
  ASSERT_GE(save.size(), 45u);
  const std::vector<Preferences::Value> damages{"[{\"ID\":1,\"Sl", R"([7,{"ID":"x"},{"ID":404}])", R"({"x":[]})", -7,
                                                std::numeric_limits<int>::max()};
  for (const auto& [key, value] : save) {
    for (const Preferences::Value& damage : damages) {
      SCOPED_TRACE(key + " = " + testing::PrintToString(damage));
      Load(save, key, damage);
      if (key != Config::SAVE_PLAYER_LEVEL_KEY) {
        EXPECT_EQ(user.Level(), std::get<int>(save.find(Config::SAVE_PLAYER_LEVEL_KEY)->second));
      }
      EXPECT_FALSE(cars.Cars().empty());
      EXPECT_TRUE(TrackManager::Instance().selectTrack());
      for (int i = 0; i < 5; ++i) PlayOneMove();
      // The key count of ExpectSoundGame cannot be used here: a car lost with a damaged slice is
      // in none of its lists.
      EXPECT_EQ(garage->board, FakeGarage::FromLists());
    }
  }
}

TEST_F(SavedGame, KeepsTheTextOfEveryDamagedSlice) {
  const Preferences::Values save = WellPlayedSave();
  for (const auto& [key, value] : save) {
    if (!std::holds_alternative<std::string>(value)) continue;
    Load(save, key, "[{broken");
    EXPECT_EQ(store.GetString(key + std::string(kDamagedSuffix)), "[{broken") << key;
  }
}

TEST_F(SavedGame, BringsRacerLevelsAndDrawnGradesBackIntoRangeAndKeepsWhatWasSaved) {
  const std::string racers = R"([{"ID":1,"EnchantLevel":-3},{"ID":2,"EnchantLevel":99},{"ID":4,"EnchantLevel":2}])";
  const std::string drawn = R"([{"ID":71,"SlotIndex":0,"UniqueKey":3,"StatGrade":9},)"
                            R"({"ID":72,"SlotIndex":1,"UniqueKey":4,"StatGrade":-4},)"
                            R"({"ID":76,"SlotIndex":0,"UniqueKey":5,"StatGrade":2}])";
  store.SetString(Config::SAVE_CHARACTER_KEY, racers);
  store.SetString(Config::SAVE_CAR_KEY, drawn);
  user.LoadDatas();

  std::vector<int> levels, grades;
  for (const auto& racer : CharacterManager::Instance().Characters()) levels.push_back(racer->EnchantLevel);
  for (const auto& car : cars.Cars()) grades.push_back(car->StatGrade);
  // A level of -3 becomes 0 and 99 the highest level, while grades of 9 and -4 become 6 and 0.
  // Values already in range stay, and no record is dropped for a number that can be brought back.
  EXPECT_THAT(levels, testing::ElementsAre(0, ConfigTable::Get().MaxCharacterEnchant, 2));
  EXPECT_THAT(grades, testing::ElementsAre(6, 0, 2));
  EXPECT_TRUE(CharacterManager::Instance().GetCharacter(1)->NextEnchantData());
  EXPECT_GT(cars.Cars().front()->Speed(), 0);
  // The key is written out in full, so a changed key or suffix, which would orphan text already
  // set aside, fails here.
  EXPECT_EQ(store.GetString("SAVE_CHARACTER_KEY_DAMAGED"), racers);
  EXPECT_EQ(store.GetString("SAVE_CAR_KEY_DAMAGED"), drawn);
}

TEST_F(SavedGame, BringsANumberOfTheWrongFormToTheNearestOneAndKeepsWhatWasSaved) {
  struct Case {
    std::string_view key;
    std::string saved;
    std::function<int()> loaded;
    int expected;
  };
  // -1 for a record that was dropped.
  const auto levelOf = [](const auto& record) { return record ? record->EnchantLevel : -1; };
  const auto racer = [&](int id) { return [&, id] { return levelOf(CharacterManager::Instance().GetCharacter(id)); }; };
  // Halves go up: 2.5 is read as 3 and 1.5 as 2, while 4.2 becomes 4 and 1234.6 becomes 1235. A
  // number in quotes is read as that number.
  const Case cases[] = {
      {Config::SAVE_CHARACTER_KEY, R"([{"ID":1,"EnchantLevel":2.5},{"ID":2,"EnchantLevel":"1"}])", racer(1), 3},
      {Config::SAVE_CHARACTER_KEY, R"([{"ID":1,"EnchantLevel":2.5},{"ID":2,"EnchantLevel":"1"}])", racer(2), 1},
      {Config::SAVE_CAR_KEY, R"([{"ID":71,"SlotIndex":0.4,"UniqueKey":"3","StatGrade":2.5}])",
       [&] { return cars.Cars().empty() ? -1 : cars.Cars().front()->StatGrade; }, 3},
      {Config::SAVE_GOLD_KEY, "1234.6", [&] { return static_cast<int>(wallet.Gold()); }, 1235},
      {Config::SAVE_TRACK_KEY,
       R"([{"ID":1,"FreeTrackSlotCount":3,"PayTrackSlotCount":0,"GoldLevel":4.2,"GoldValue":10,)"
       R"("TeamBadgeLevel":0,"TeamBadgeValue":1}])",
       [] {
         const auto track = TrackManager::Instance().GetTrack(1);
         return track ? track->GoldLevel : -1;
       },
       4},
      {Config::SAVE_TEAM_BUFF_KEY, R"([{"ID":1,"EnchantLevel":1.5}])",
       [&] { return levelOf(TeamBuffManager::Instance().GetTeamBuff(1)); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    store.DeleteAll();
    store.SetString(c.key, c.saved);
    user.LoadDatas();
    EXPECT_EQ(c.loaded(), c.expected);
    EXPECT_EQ(store.GetString(fmt::format("{}{}", c.key, kDamagedSuffix)), c.saved);
  }
}

/// Each number in the saved form of a slice, in the order written, with the name of the member that holds it: empty for
/// a slice that is the text of a number alone.
void FindNumbers(const JsonValue& saved, const std::string& member,
                 std::vector<std::pair<std::string, double>>& found) {
  if (const auto* whole = saved.As<std::int64_t>()) found.emplace_back(member, static_cast<double>(*whole));
  if (const auto* real = saved.As<double>()) found.emplace_back(member, *real);
  if (const auto* list = saved.As<JsonList>()) {
    // Items of a list have no name of their own and take that of the list, so the numbers in a
    // bare list keep the empty name.
    for (const JsonValue& item : *list) FindNumbers(item, member, found);
  }
  if (const auto* object = saved.As<JSONObject>()) {
    for (const auto& [name, value] : object->Data()) FindNumbers(value, name, found);
  }
}

/// The same form with its `index`th number replaced.
JsonValue WithNumberReplaced(const JsonValue& saved, int& index, const JsonValue& replacement) {
  // Walks in the same order as FindNumbers, so the numbers of both match. The index is shared by
  // the whole walk and counts down at each number: in [{"ID":1,"Value":50}] an index of 1 passes
  // the ID at 1, replaces the 50 at 0, and below zero matches nothing more.
  if (saved.As<std::int64_t>() || saved.As<double>()) return index-- == 0 ? replacement : saved;
  if (const auto* list = saved.As<JsonList>()) {
    JsonList changed;
    for (const JsonValue& item : *list) changed.push_back(WithNumberReplaced(item, index, replacement));
    return changed;
  }
  if (const auto* object = saved.As<JSONObject>()) {
    JSONObject changed;
    for (const auto& [name, value] : object->Data()) changed.Set(name, WithNumberReplaced(value, index, replacement));
    return changed;
  }
  return saved;
}

bool HoldsNumber(const JsonValue& value, const std::function<bool(double)>& holds) {
  std::vector<std::pair<std::string, double>> numbers;
  FindNumbers(value, "", numbers);
  // A slice that is the text of one number holds it as a string, which FindNumbers passes over.
  // Text deeper inside a list or object is not looked at.
  if (const auto* text = value.As<std::string>()) {
    if (const auto number = ParseNumber<double>(*text)) numbers.emplace_back("", *number);
  }
  return std::ranges::any_of(numbers, [&](const auto& number) { return holds(number.second); });
}

class EveryNumber : public SavedGame {
 protected:
  /// What the game holds, written as it writes it.
  void SaveEverySlice() {
    // A slice that nothing writes again would give Reloaded the very text that Load put there, and
    // the comparisons would say nothing about how it was read. A new slice therefore needs its
    // save here.
    wallet.SaveGoldData();
    wallet.SaveDiamondData();
    wallet.SaveGemData();
    wallet.SaveTeamBadges();
    wallet.SaveTimeAttackTicketData();
    wallet.SavePvpTicketData();
    cars.SaveCarData();
    boxes.SaveCarBoxData();
    storage.SaveStorageDatas();
    storage.SavePlayCarData();
    CharacterManager::Instance().SaveCharacterData();
    TrackManager::Instance().SaveTrackData();
    TeamBuffManager::Instance().SaveTeamBuffDatas();
    BuffManager::Instance().SaveBuffDatas();
    user.SaveGarageSlot();
    // Adding zero changes no record; the call is made for the write that goes with it.
    RecordManager::Instance().Add(RecordType::FusionCar, 0);
    SaveList(Config::SAVE_RECORD_CAR_COLLECT_KEY, RecordManager::Instance().CollectCars());
    QuestManager::Instance().SaveQuests();
    AchievementManager::Instance().saveAchievements();
    ShopStorageManager::Instance().SaveDatas();
    TimeAttackLeagueManager::Instance().SaveTimeAttackData();
  }

  /// The slice's text as the next start reads it and writes it again.
  std::string Reloaded(const Preferences::Values& save, const std::string& key, std::string text) {
    Load(save, key, std::move(text));
    SaveEverySlice();
    return store.GetString(key);
  }
};

TEST_F(EveryNumber, OfEverySliceIsReadAsTheNearestWholeNumberOrRefusedAndItsTextKept) {
  const Preferences::Values save = WellPlayedSave();
  // An id names a table row, a kind names an enumerator, a key in a list of them names a car, and a track's lap pay
  // follows from its levels: none is guessed.
  const auto isId = [](std::string_view member) {
    return member.empty() || member.ends_with("ID") || member.ends_with("Type") || member == "GoldValue" ||
           member == "TeamBadgeValue";
  };
  int tried = 0;
  for (const auto& [key, saved] : save) {
    const auto* text = std::get_if<std::string>(&saved);
    // The time played is a number of seconds, a fraction among them, and refuses what is not one of them.
    if (!text || key == Config::SAVE_PLAY_TIME_KEY) continue;
    const JsonValue slice = JSONObject::Deserialize(*text);
    std::vector<std::pair<std::string, double>> numbers;
    FindNumbers(slice, "", numbers);
    if (numbers.empty()) continue;
    // The yardstick is the unchanged text after a load and a save, not the text itself, so
    // whatever a load alters anyway does not count as a difference.
    const std::string asLoaded = Reloaded(save, key, *text);
    for (int i = 0; i < static_cast<int>(numbers.size()); ++i) {
      const auto& [member, value] = numbers[i];
      const bool isAmount = slice.As<std::int64_t>() || slice.As<double>();
      const auto written = [&](const JsonValue& replacement) {
        // The whole slice is one number here, so the replacement is the saved text as it stands,
        // without the quotes Serialize would add. Every variant for an amount must hold a string.
        if (isAmount) return *replacement.As<std::string>();
        int index = i;
        return JSONObject::Serialize(WithNumberReplaced(slice, index, replacement));
      };
      // Moves 0.4 away from zero, which rounds back to the same number: 12 becomes 12.4 and is
      // read as 12, -3 becomes -3.4 and is read as -3.
      const double fraction = value + (value < 0 ? -0.4 : 0.4);
      const auto inKind = [&](double number) { return isAmount ? JsonValue(FormatValue(number)) : JsonValue(number); };
      // With isReadAsBefore the rewritten slice must equal the unchanged one. With isRefused no
      // number may come out infinite or at the limit of an int, so the value must not be clamped
      // either. Numbers too large for their type have neither flag, and only the keeping of their
      // text is checked.
      struct Variant {
        std::string_view name;
        JsonValue replacement;
        bool isReadAsBefore;
        bool isRefused;
      };
      std::vector<Variant> variants = {
          {"as a fraction", inKind(fraction), isAmount || !isId(member), false},
          {"beyond the range", inKind(1e30), false, false},
          {"below the range", inKind(-1e30), false, false},
          {"inf", "inf", false, true},
          {"-inf", "-inf", false, true},
          {"nan", "nan", false, true},
          {"1e400", "1e400", false, true},
      };
      // An amount is saved as text.
      if (!isAmount) variants.push_back({"as text", FormatValue(value), !isId(member), false});
      for (const Variant& variant : variants) {
        const std::string changed = written(variant.replacement);
        SCOPED_TRACE(testing::Message() << key << " " << member << " " << variant.name << ": " << changed);
        const std::string reloaded = Reloaded(save, key, changed);
        ++tried;
        EXPECT_EQ(store.GetString(key + std::string(kDamagedSuffix)), changed) << "the saved text is kept";
        if (variant.isReadAsBefore) {
          EXPECT_EQ(reloaded, asLoaded);
        }
        if (variant.isRefused) {
          // An amount such as inf does not parse as JSON and comes back null, so it is passed on
          // as plain text for HoldsNumber to read.
          EXPECT_FALSE(HoldsNumber(
              JSONObject::Deserialize(reloaded).IsNull() ? JsonValue(reloaded) : JSONObject::Deserialize(reloaded),
              [](double n) { return !std::isfinite(n) || std::abs(n) >= 2147483647.0; }))
              << reloaded;
        }
      }
    }
  }
  EXPECT_GT(tried, 100);
}

TEST_F(SavedGame, ABestGoldRateThatIsNotFiniteIsSetAsideAndPaysNothingAway) {
  for (const float rate : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), -3.f}) {
    SCOPED_TRACE(rate);
    store.DeleteAll();
    store.SetFloat(Config::SAVE_GAIN_GOLD_PER_SEC, rate);
    user.LoadDatas();
    EXPECT_TRUE(store.HasKey(std::string(Config::SAVE_GAIN_GOLD_PER_SEC) + std::string(kDamagedSuffix)));
    user.SaveQuitTime();
    clock.Advance(TimeSpan::FromHours(1));
    // Read after the hour has passed and just before the claim, so the difference is the reward
    // alone. The bound catches a payment that still follows from the bad rate, while the sum shows
    // that the amount reported is the amount paid.
    const std::int64_t gold = wallet.Gold();
    const std::int64_t paid = user.OnOfflineReward();
    EXPECT_EQ(wallet.Gold(), gold + paid);
    EXPECT_LT(paid, 1'000'000);
  }
}

// Also the keys that no screen writes yet, as the days of the cross promotion's and the end of service's popups.
TEST_F(SavedGame, EveryKeyOfAWellPlayedSaveIsBackedUpKeptOrResetByARestore) {
  WellPlayedSave();
  user.ShowServiceEndPopup();
  for (const std::string_view key : {TQUser::OPEN_CROSS_BANNER_TIME_KEY, TQUser::OPEN_SERVICE_END_TIME_KEY}) {
    ASSERT_TRUE(store.HasKey(key)) << key;
  }
  // No list would mean that a restore has no rule for the key, and two that the rules compete.
  for (const auto& [key, value] : store.All()) EXPECT_EQ(TQUtil::ListsNaming(key).size(), 1u) << key;
}

TEST_F(SavedGame, KeepsReadableCarsAndFindsEachASlotAndNewCarsAnUnusedKey) {
  store.SetString(Config::SAVE_CAR_KEY, R"([{"ID":2,"SlotIndex":1,"UniqueKey":7},{"ID":3},)"
                                        R"({"ID":4,"SlotIndex":1,"UniqueKey":8},{"ID":5,"SlotIndex":30,"UniqueKey":9},)"
                                        R"({"ID":6,"SlotIndex":0,"UniqueKey":6}])");
  user.LoadDatas();
  std::map<int, int> slotOfKind;
  for (const auto& car : cars.Cars()) slotOfKind[car->Data->id] = car->SlotIndex;
  // Cars 2 and 6 keep their slots, and 6 keeps slot 0 although it comes last, so good slots are
  // settled before others are moved. Car 4 repeats slot 1 and goes to 2, car 5 asks for slot 30
  // and goes to 3. Car 3 has neither slot nor key and is dropped. The next key, 10, follows the
  // highest one loaded.
  EXPECT_EQ(slotOfKind, (std::map<int, int>{{2, 1}, {4, 2}, {5, 3}, {6, 0}}));
  EXPECT_EQ(Win(1)->UniqueKey, 10);
}

TEST_F(SavedGame, GivesNewKeysForRepeatedAndImpossibleOnes) {
  store.SetInt(Config::SAVE_UNIQUE_KEY, std::numeric_limits<int>::max());
  store.SetString(Config::SAVE_CAR_KEY, R"([{"ID":2,"SlotIndex":0,"UniqueKey":7},{"ID":3,"SlotIndex":1,"UniqueKey":7},)"
                                        R"({"ID":4,"SlotIndex":2,"UniqueKey":2147483647}])");
  store.SetString(Config::SAVE_PLAY_CARS_KEY, "[7,7]");
  user.LoadDatas();
  std::vector<int> keys;
  for (const auto& car : cars.Cars()) keys.push_back(car->UniqueKey);
  // The first car with key 7 keeps it, so a race list that names 7 still finds a car and loses
  // just its repeat. The second car gets 8. The largest int cannot be counted on from, neither as
  // a car's key nor as the saved counter, so the third car gets 9.
  EXPECT_EQ(keys, (std::vector{7, 8, 9}));
  EXPECT_EQ(StorageManager::Instance().PlayCarKeys(), std::vector{7});
}

}  // namespace
}  // namespace torqlet
