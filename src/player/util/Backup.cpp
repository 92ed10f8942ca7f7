#include "player/util/Backup.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "data/SavedSlice.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "framework/PrefsManager.h"
#include "framework/lang/LangPack.h"
#include "net/Refusals.h"
#include "net/TQWWW.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/StorageManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/garage/TrackManager.h"
#include "player/limits/DestoryTimeStorageManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/user/TQUser.h"
#include "ui/AlertManager.h"

namespace torqlet::TQUtil {
namespace {

/// Backups made by older versions lack the optional members.
enum class Presence { Required, Optional };

/// Reads the slice of a key from a saved game as its loader does.
using SliceReader = void (*)(std::string_view key, SavedGame& from);

void ReadCount(std::string_view key, SavedGame& from) {
  from.Count(key);
}
void ReadTime(std::string_view key, SavedGame& from) {
  from.Time(key);
}
void ReadAmount(std::string_view key, SavedGame& from) {
  Wealth::ReadSavedAmount(key, from);
}
void ReadCoolDowns(std::string_view key, SavedGame& from) {
  CoolDownStore::ReadSaved(key, from);
}
template <auto read>
void Slice(std::string_view, SavedGame& from) {
  read(from);
}

struct BackupMember {
  std::string_view key;
  /// What is sent for an absent key. Its type is the member's kind.
  Preferences::Value whenAbsent;
  Presence presence = Presence::Required;
  /// None for a value that its owner takes as it comes.
  SliceReader read = nullptr;
  std::string_view name = key;
};

/// In the order they are written.
std::vector<BackupMember> Members() {
  using namespace Config;
  using enum Presence;
  const std::string text;
  return {
      {SAVE_UNIQUE_KEY, 0, Required, ReadCount},
      {SAVE_GARAGE_NORMAL_SLOT_KEY, TQUser::kFirstNormalSlotCount, Required, ReadCount},
      {SAVE_PLAYER_LEVEL_KEY, 0, Required, ReadCount},
      {SAVE_PLAYER_EXP_KEY, 0, Required, ReadCount},
      {SAVE_ATTENDANCE_INDEX_KEY, 0, Required, ReadCount},
      {SAVE_EFFECT_ENABLED_KEY, 1},
      {SAVE_CAR_PURCHASE_PRICE_KEY, ConfigTable::Get().BaseCarPurchasePrice, Required, ReadCount},
      {SAVE_INTRO_COMPLETE_KEY, 0},
      {SAVE_FIRST_ENTER_GAME_KEY, 0},
      {SAVE_FIRST_CAR_MERGE_KEY, 0},
      {FIREBASE_CLICK_BUTTON_BUY_CAR, 0},
      {FIREBASE_CLICK_BUTTON_UPGRADE, 0},
      {FIREBASE_CLICK_BUTTON_SPEED, 0},
      {FIREBASE_CLICK_BUTTON_SPON, 0},
      {FIREBASE_CLICK_BUTTON_GARAGE_HIDE, 0, Required, nullptr, "FIREBASE_CLICK_BUTTON_TRACK"},
      {FIREBASE_CLICK_BUTTON_DROPDOWN_MENU, 0, Required, nullptr, "FIREBASE_CLICK_BUTTON_OPTION"},
      {FIREBASE_RACE_START, 0},
      {INDUCE_REVIEW_POPUP_KEY, 0, Optional},
      {DATA_SAVE_LOAD_INFO_POPUP_COUNT, 0, Optional},
      {SAVE_TIME_ATTACK_LEAGUE_TICKET_RESET_KEY, 0, Optional, ReadCount},
      {SAVE_USE_FIRST_QUICK_MERGE_KEY, 0, Optional},
      {SAVE_MODIFY_HIGH_GOLD_PER_KEY, 0, Optional},
      {SAVE_TIME_ATTACK_HIGH_RANK_KEY, 0, Optional},
      {SAVE_TIME_ATTACK_OPEN_KEY, 0, Optional},
      {SAVE_TIME_ATTACK_ENTER_KEY, 0, Optional},
      {SAVE_PURCHASE_NIGHTMARE_GACHA_COUNT_KEY, 0, Optional},
      {SAVE_FIRST_MERGE_NIGHTMARE_CAR_KEY, 0, Optional},
      {SAVE_PVP_OPEN_KEY, 0, Optional},
      {SAVE_PVP_ENTER_KEY, 0, Optional},
      {SAVE_GAIN_GOLD_PER_SEC, 0.f},
      {SAVE_GOLD_KEY, text, Required, ReadAmount},
      {SAVE_CASH_KEY, text, Required, ReadAmount},
      {SAVE_TEAM_BADGE_KEY, text, Required, Slice<&Wealth::ReadSavedTeamBadges>},
      {SAVE_TIME_ATTACK_TICKET_KEY, text, Optional, ReadAmount},
      {SAVE_USE_TIME_ATTACK_TICKET_TIME_KEY, text, Optional, ReadTime},
      {SAVE_PVP_TICKET_KEY, text, Optional, ReadAmount},
      {SAVE_USE_PVP_TICKET_TIME_KEY, text, Optional, ReadTime},
      {SAVE_GEM_KEY, text, Optional, ReadAmount},
      {SAVE_CAR_KEY, text, Required, Slice<&CarManager::ReadSavedCars>},
      {SAVE_TRACK_KEY, text, Required, Slice<&TrackManager::ReadSavedTracks>},
      {SAVE_SELECT_TRACK_KEY, 1, Required, Slice<&TrackManager::ReadSavedSelectTrack>},
      {SAVE_CAR_BOX_KEY, text, Required, Slice<&CarBoxManager::ReadSavedBoxes>},
      {SAVE_STORAGE_KEY, text, Required, Slice<&StorageManager::ReadSavedStorage>},
      {SAVE_DROP_CAR_BOX_TIME_KEY, text, Required, ReadTime},
      {SAVE_GARAGE_RARE_SLOT_KEY, text, Required, Slice<&TQUser::ReadSavedRareSlots>},
      {SAVE_CHARACTER_KEY, text, Required, Slice<&CharacterManager::ReadSavedCharacters>},
      {SAVE_SPEED_UP_KEY, text, Required, ReadTime},
      {SAVE_TEAM_BUFF_KEY, text, Required, Slice<&TeamBuffManager::ReadSavedTeamBuffs>},
      {SAVE_BUFF_KEY, text, Required, Slice<&BuffManager::ReadSavedBuffs>},
      {SAVE_DOUBLE_GOLD_BUFF_KEY, text, Required, ReadTime},
      {SAVE_RECORD_KEY, text, Required, Slice<&RecordManager::ReadSavedCounters>},
      {SAVE_RECORD_CAR_COLLECT_KEY, text, Required, Slice<&RecordManager::ReadSavedCollection>},
      {SAVE_QUEST_KEY, text, Required, Slice<&QuestManager::ReadSavedQuest>},
      {SAVE_QUICK_MERGE_KEY, text, Required, ReadTime},
      {SAVE_ACHIEVEMENTS_KEY, text, Required, Slice<&AchievementManager::ReadSavedAchievements>},
      {SAVE_ATTENDANCE_KEY, text, Required, ReadTime},
      {SAVE_QUIT_TIME_KEY, text, Required, ReadTime},
      {SAVE_ADVERTISEMENT_STORAGE_KEY, text, Required, ReadCoolDowns},
      {SAVE_PLAY_CARS_KEY, text, Required, Slice<&StorageManager::ReadSavedPlayCars>},
      {SAVE_SHOP_STORAGE_KEY, text, Required, Slice<&ShopStorageManager::ReadSaved>},
      {SAVE_TIME_ATTACK_LEAGUE_KEY, text, Optional, Slice<&TimeAttackLeagueManager::ReadSavedLeague>},
      {SVAE_TIME_ATTACK_LEAGUT_LAST_ENTER_TIME_KEY, text, Optional, ReadTime},
      {SAVE_TIME_ATTACK_DAILY_FIREBASE_ENTER_KEY, text, Optional},
      {SAVE_ANALYTICS_KEY, text, Optional, Slice<&TQUser::ReadSavedAnalytics>},
  };
}

JsonValue StoredValue(const BackupMember& member) {
  const Preferences::Value* stored = Preferences::Instance().Find(member.key);
  const bool isOfKind = stored && stored->index() == member.whenAbsent.index();
  return std::visit([](const auto& value) { return JsonValue(value); }, isOfKind ? *stored : member.whenAbsent);
}

/// Nothing for a value of another kind, and for an empty text: that stands for an absent key, which stays absent so
/// that its owner starts as on a first run.
std::optional<Preferences::Value> RestoredValue(const BackupMember& member, const JsonValue& value) {
  if (std::holds_alternative<int>(member.whenAbsent)) {
    if (value.As<std::int64_t>() && value.ToInt()) return *value.ToInt();
  } else if (std::holds_alternative<float>(member.whenAbsent)) {
    const auto number = value.ToDouble();
    if (number && std::isfinite(static_cast<float>(*number))) return static_cast<float>(*number);
  } else if (const auto* text = value.As<std::string>(); text && !text->empty()) {
    return *text;
  }
  return std::nullopt;
}

/// What the store holds of a backup once it is restored; none when a member that must be there is missing, or one is
/// not of its kind.
std::optional<Preferences::Values> RestoredValues(const JSONObject& backup) {
  Preferences::Values values;
  for (const BackupMember& member : Members()) {
    const JsonValue* sent = backup.Get(member.name);
    if (!sent) {
      if (member.presence == Presence::Required) return std::nullopt;
      continue;
    }
    const auto* text = sent->As<std::string>();
    const bool isAbsent = text && text->empty() && std::holds_alternative<std::string>(member.whenAbsent);
    if (isAbsent) continue;
    auto value = RestoredValue(member, *sent);
    if (!value) return std::nullopt;
    values.emplace(member.key, std::move(*value));
  }
  return values;
}

/// Every slice reads as its loader will read it, with nothing set aside as damaged.
bool ReadsCleanly(const Preferences::Values& values) {
  SliceTrial trial(values);
  for (const BackupMember& member : Members()) {
    if (member.read) member.read(member.key, trial);
  }
  if (trial.damaged.empty()) return true;
  Log::Warning("The backup is not restored: {} would be set aside as damaged", fmt::join(trial.damaged, ", "));
  return false;
}

/// Every key that the game in memory may still write. The name, the portrait and the device's settings stay open, as
/// the title sets them anew.
void FreezeSavedGame() {
  auto& preferences = Preferences::Instance();
  for (const BackupMember& member : Members()) preferences.FreezeKey(member.key);
  for (const std::string_view key : {Config::SAVE_PLAY_TIME_KEY, Config::SAVE_SPONSOR_LAST_GAIN_REWARD_TIME_KEY,
                                     Config::SAVE_CAR_PURCHASE_DATETIME_KEY, TQUser::OPEN_CROSS_BANNER_TIME_KEY,
                                     TQUser::OPEN_SERVICE_END_TIME_KEY}) {
    preferences.FreezeKey(key);
  }
}

}  // namespace

std::vector<std::string_view> BackedUpKeys() {
  std::vector<std::string_view> keys;
  for (const BackupMember& member : Members()) keys.push_back(member.key);
  return keys;
}

std::span<const std::string_view> KeptAcrossRestore() {
  static const std::vector<std::string_view> kKept = [] {
    std::vector<std::string_view> kept = {
        // The cool-downs, or a restore would end the wait for the next one, the restore's own among them.
        Config::SAVE_DESTORY_TIME_STORAGE_KEY,
        // The waits that no backup holds: going back to a backup ends none of them early. The car price's day comes
        // back no later than the backup was last saved (RestoreBackup).
        Config::SAVE_SPONSOR_LAST_GAIN_REWARD_TIME_KEY,
        Config::SAVE_CAR_PURCHASE_DATETIME_KEY,
        TQUser::OPEN_CROSS_BANNER_TIME_KEY,
        TQUser::OPEN_SERVICE_END_TIME_KEY,
        // The time played on this device was played, whichever game the player goes back to.
        Config::SAVE_PLAY_TIME_KEY,
        // The portrait is chosen once, where the nickname is first asked for, which a restore does not ask again; the
        // terms were accepted on this device.
        Config::SAVE_PLAYER_CHARACTER_ID_KEY,
        Config::SAVE_TERMS_KEY,
        // A claim still waiting for its answer was committed by the server, whatever game the player goes back to.
        Config::SAVE_GIFT_CLAIMS_KEY,
        // The server holds a backup of this player, which the restore has just read back.
        Config::SAVE_BACKUP_STORED_KEY,
    };
    // The account's login and what this device has shown: none of it is the game's. The settings the player chose go
    // back to their defaults (ResetByRestore).
    for (const std::string_view key : PrefsManager::Keys()) {
      if (std::ranges::find(PrefsManager::ChosenKeys(), key) == PrefsManager::ChosenKeys().end()) kept.push_back(key);
    }
    return kept;
  }();
  return kKept;
}

std::span<const std::string_view> ResetByRestore() {
  static const std::vector<std::string_view> kReset = [] {
    // The server keeps the name, and the title reads it back from there.
    std::vector<std::string_view> reset = {Config::SAVE_NICKNAME_KEY};
    // The language, music, sound and reminders start again from this device's defaults, as on a first start, so that
    // a game brought from another device speaks this device's language.
    for (const std::string_view key : PrefsManager::ChosenKeys()) reset.push_back(key);
    return reset;
  }();
  return kReset;
}

std::vector<AcrossRestore> ListsNaming(std::string_view key) {
  std::vector<AcrossRestore> lists;
  const auto names = [key](const auto& keys) { return std::ranges::find(keys, key) != std::ranges::end(keys); };
  if (names(BackedUpKeys())) lists.push_back(AcrossRestore::InBackup);
  if (names(KeptAcrossRestore())) lists.push_back(AcrossRestore::Kept);
  // What the replaced game set aside is of no use to the restored one, which read cleanly.
  if (names(ResetByRestore()) || key.ends_with(kDamagedSuffix)) lists.push_back(AcrossRestore::Reset);
  return lists;
}

std::string GetDataBackUp() {
  JSONObject backup;
  for (const BackupMember& member : Members()) backup.Set(member.name, StoredValue(member));
  return backup.ToString();
}

void LoadBackupData(std::string_view json) {
  const JSONObject backup(json);
  for (const BackupMember& member : Members()) {
    const JsonValue* sent = backup.Get(member.name);
    if (auto value = sent ? RestoredValue(member, *sent) : std::nullopt)
      Preferences::Instance().Set(member.key, *value);
  }
}

bool RestoreBackup(std::string_view json) {
  const std::optional<Preferences::Values> restored = RestoredValues(JSONObject(json));
  if (!restored || !ReadsCleanly(*restored)) return false;

  // All within one step, and so one commit: a crash leaves the old game or the restored one.
  auto& preferences = Preferences::Instance();
  TQUser::Instance().SetPlayTime();
  std::vector<std::pair<std::string_view, Preferences::Value>> kept;
  for (const std::string_view key : KeptAcrossRestore()) {
    if (const Preferences::Value* value = preferences.Find(key)) kept.emplace_back(key, *value);
  }
  preferences.ThawKeys();
  preferences.DeleteAll();
  for (const auto& [key, value] : kept) preferences.Set(key, value);
  for (const auto& [key, value] : *restored) preferences.Set(key, value);
  preferences.SetInt(Config::SAVE_BACKUP_STORED_KEY, 1);
  // The game ran until now: the time since the backup was made was played, not away, and the old game's absence has
  // been weighed already.
  SaveTime(Config::SAVE_QUIT_TIME_KEY, DateTime::Now());
  // The backup's car price was set no later than the backup was last saved, so a day the backup never saw does not
  // hold it.
  const auto backedUpAt = DateTime::Parse(SliceTrial(*restored).Text(Config::SAVE_QUIT_TIME_KEY));
  const auto carBoughtAt = DateTime::Parse(preferences.GetString(Config::SAVE_CAR_PURCHASE_DATETIME_KEY));
  if (backedUpAt && carBoughtAt && *backedUpAt < *carBoughtAt)
    SaveTime(Config::SAVE_CAR_PURCHASE_DATETIME_KEY, *backedUpAt);
  FreezeSavedGame();
  return true;
}

void WipeSavedGame() {
  auto& preferences = Preferences::Instance();
  // A claim still waiting for its answer was committed by the server, and is paid to the game that starts afresh.
  std::optional<Preferences::Value> claims;
  if (const Preferences::Value* kept = preferences.Find(Config::SAVE_GIFT_CLAIMS_KEY)) claims = *kept;
  preferences.ThawKeys();
  preferences.DeleteAll();
  if (claims) preferences.Set(Config::SAVE_GIFT_CLAIMS_KEY, *claims);
  // Left absent, these would keep their values in memory.
  for (const auto key : {Config::SAVE_QUIT_TIME_KEY, Config::SAVE_SPONSOR_LAST_GAIN_REWARD_TIME_KEY}) {
    SaveTime(key, DateTime::MinValue());
  }
  TQUser::Instance().SetAccessDateTime();
  FreezeSavedGame();
}

void UploadBackup(std::function<void(bool)> callback) {
  const JSONObject request{{"data", GetDataBackUp()}};
  TQWWW::instance().Send(Config::URL_DATA_BACKUP, request, [callback](bool ok, const JSONObject& reply) {
    const bool isStored = ok && reply.GetBoolean("success");
    if (isStored) Preferences::Instance().SetInt(Config::SAVE_BACKUP_STORED_KEY, 1);
    const auto refusal = ok ? ServerRefusalText(reply) : std::nullopt;
    AlertManager::Show(isStored ? AlertType::Normal : AlertType::Warning,
                       isStored ? LangPack::Get("SaveDataComplete") : refusal.value_or(LangPack::Get("SaveDataFail")));
    if (callback) callback(isStored);
  });
}

bool HasStoredBackup() {
  return Preferences::Instance().GetInt(Config::SAVE_BACKUP_STORED_KEY) == 1;
}

bool ValidDownloadBackup() {
  return DestoryTimeStorageManager::Instance().ValidAD(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID);
}

void DownloadBackup(std::function<void(bool)> callback) {
  if (!ValidDownloadBackup()) return;
  TQWWW::instance().Send(Config::URL_DATA_LOAD, {}, [callback](bool ok, const JSONObject& reply) {
    const auto result = ok ? reply.GetJSONObject("result") : std::nullopt;
    // Only a restore that is applied starts the cool-down: a refused one costs nothing.
    const bool isRestored = result && result->Has("data") && RestoreBackup(result->GetString("data"));
    if (isRestored) {
      DestoryTimeStorageManager::Instance().WatchAd(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID,
                                                    Config::CONST_DATA_LOAD_INTERVAL_SEC);
    }
    if (callback) callback(isRestored);
  });
}

}  // namespace torqlet::TQUtil
