// The order in which TQUser brings the saved game into memory.

#include "data/SavedSlice.h"
#include "data/StaticTables.h"
#include "data/records/Wealth.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/StorageManager.h"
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
#include "player/user/TQUser.h"
#include "player/util/UniqueKey.h"
#include "player/wiring/BadgeManager.h"
#include "player/wiring/MainScreen.h"

namespace torqlet {
namespace {

void LoadProgress() {
  RecordManager::Instance().LoadDatas();
  QuestManager::Instance().LoadQuests();
  MainScreen::Instance().RefreshQuestBar();
  AchievementManager::Instance().loadAchievements();
}

/// A car binds its racer and its team buff when it is made, so those come before any car. The boxes come before the
/// cars, so that a car which needs a slot sees the right ones taken.
void LoadGarage() {
  TQUtil::loadUniqueKey();
  CharacterManager::Instance().LoadCharacterData();
  TeamBuffManager::Instance().LoadTeamBuffDatas();
  StorageManager::Instance().LoadStorageDatas();
  StorageManager::Instance().LoadPlayCarData();
  CarBoxManager::Instance().LoadDatas();
  CarManager::Instance().LoadCarData();
}

void LoadLimits() {
  AttendanceManager::Instance().LoadData();
  AdvertisementStorageManager::Instance().LoadDatas();
  DestoryTimeStorageManager::Instance().LoadDatas();
  ShopStorageManager::Instance().LoadDatas();
}

void LoadAnalytics() {
  TQUser::ReadSavedAnalytics(SavedGame::Store());
  AnalyticsManager::Instance().LoadAnalyticsData();
}

void ReportDailyLevel(int level) {
  constexpr std::string_view kKey = "login_player_level";
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::Daily, kKey, Format("{0}_{1}", kKey, level));
}

}  // namespace

void TQUser::ReadSavedAnalytics(SavedGame& from) {
  // The manager passes over damage in silence, so it is looked for here.
  from.List(Config::SAVE_ANALYTICS_KEY, [&from](const JSONObject& entry) {
    bool isMended = false;
    if (!AnalyticsData::FromSaveData(entry, isMended)) throw std::invalid_argument("not a counter");
    if (isMended) from.KeepMended(Config::SAVE_ANALYTICS_KEY, "a mended count");
  });
}

void TQUser::LoadStaticDatas() {
  MainScreen::Instance().InitQuestBar();
  LoadStaticTables();
}

void TQUser::LoadDatas() {
  Preferences::Instance().ThawKeys();

  LoadProfile();
  LoadProgress();
  Wealth::Instance().LoadLocalDatas();
  LoadGarage();
  TrackManager::Instance().LoadDatas();
  BuffManager::Instance().LoadBuffDatas();
  MainScreen::Instance().Build();

  LoadLimits();
  BadgeManager::RefreshBadges();
  TimeAttackLeagueManager::Instance().LoadTimeAttackData();
  TimeAttackLeagueManager::Instance().LoadLastEnterTime();
  LoadAnalytics();
  ReportDailyLevel(m_level);

  // The very first entry makes no offer, so there is nothing to wait for.
  isOfflineOfferPending =
      IsOfflineRewardDue() && Preferences::Instance().GetInt(Config::SAVE_FIRST_ENTER_GAME_KEY) != 0;
  // An absence that makes no offer is over as the garage opens, also while the notice or the guide still shows: from
  // now on the game is seen running, and a kill pays only the time away after it.
  if (!isOfflineOfferPending) SaveQuitTime();
}

void TQUser::LoadProfile() {
  LoadGarageSlot();
  LoadPlayerInfo();
  LoadSpeedUpTime();
  LoadDoubleGoldBuffTime();
  LoadQuickMergeTime();
  LoadSponsorTime();
  LoadQuitTime();
  LoadHighGoldPerSec();
  LoadEffectEnabled();
  LoadBannerTimes();
  LoadPlayTime();
  LoadPlayerCharacterID();
}

}  // namespace torqlet
