#pragma once

#include "data/SavedSlice.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/Types.h"
#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/Config.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

struct PlayerLevelData;

TQ_ENUM(Scene, Title, Intro, Game, TimeAttackGame, Pvp, None);
TQ_ENUM(TimeBuffType, Speed, DoubleGold, QuickMerge, None);

/// The player: level, name, garage size, and the game's clocks. Every change is saved at once. Boosts are never ticked;
/// each question compares a stored end with the device's local time.
class TQUser : public ZN_Singleton<TQUser> {
 public:
  static constexpr std::string_view OPEN_CROSS_BANNER_TIME_KEY = "OPEN_CROSS_BANNER_TIME_KEY";
  static constexpr std::string_view OPEN_SERVICE_END_TIME_KEY = "OPEN_SERVICE_END_TIME_KEY";
  static constexpr int DAY_SEC = 86400;
  static constexpr int HOUR_SEC = 3600;
  static constexpr int kFirstNormalSlotCount = 5;
  static constexpr int kFirstRareSlotCount = 3;

  /// Set by each scene's controller when it starts.
  torqlet::Scene Scene = torqlet::Scene::None;
  /// The title has opened the game at least once in this run.
  bool isEnterGame = false;
  /// An advert is on screen.
  bool isShowAD = false;
  /// Offline earnings were due when the game was loaded and have not been paid yet.
  bool isOfflineOfferPending = false;
  /// Carries the new experience after every AddExp.
  Signal<int> OnChangeExp;

  /// Loads the tables, once in a run.
  static void LoadStaticDatas();
  /// Replaces every slice of the game in memory by its saved form, and builds the main screen on the way.
  void LoadDatas();

  // Level

  int Level() const { return m_level; }
  int Exp() const { return m_exp; }
  /// The row of the next level; none at the last.
  std::shared_ptr<const torqlet::PlayerLevelData> PlayerLevelData() const;
  /// Gains at most one level a call; the rest carries over.
  void AddExp(int v);
  void LoadPlayerInfo();
  void SavePlayerInfo() const;

  // Profile

  /// Empty until the server has told it.
  const std::string& Nickname() const { return m_nickname; }
  void SetNickname(std::string nickname);
  void LoadLocalNickname();
  /// The racer chosen as portrait, or -1.
  int PlayerCharacterID() const { return m_playerCharacterID; }
  void SetPlayerCharacterID(int id);
  void LoadPlayerCharacterID();
  bool EffectEnabled() const { return m_effectEnabled; }
  void SetEffectEnabled(bool enabled);
  void LoadEffectEnabled();

  // Garage size

  int GarageNormalSlotCount() const { return m_garageNormalSlotCount; }
  const std::map<int, int>& GarageRareSlotCounts() const { return m_garageRareSlotCounts; }
  int GetGarageSlotCount(GarageType type, int teamID) const;
  /// Broadcasts nothing: the caller redraws the garage.
  void AddGarageSlot(GarageType type, int teamID, bool isFree);
  void LoadGarageSlot();
  /// The saved slices as their loaders read them, changing nothing else (see SliceTrial).
  static std::map<int, int> ReadSavedRareSlots(SavedGame& from);
  static void ReadSavedAnalytics(SavedGame& from);
  void SaveGarageSlot() const;

  // Boosts. Set... ends the boost that many seconds from now; Add... extends a running one.

  DateTime SpeedUpEndTime() const { return m_speedUpEndTime; }
  bool isSpeedUp() const { return DateTime::Now() < m_speedUpEndTime; }
  /// More speed-up may be sold.
  bool validSpeedUp() const;
  void SetSpeedUpTime(double sec);
  /// Refused unless validSpeedUp.
  bool AddSpeedUpTime(int sec);
  void LoadSpeedUpTime();
  void SaveSpeedUpTime() const;

  DateTime DoubleGoldBuffEndTime() const { return m_doubleGoldBuffEndTime; }
  bool isDoubleGoldBuff() const { return DateTime::Now() < m_doubleGoldBuffEndTime; }
  void SetDoubleGoldBuffTime(double sec);
  void AddDoubleGoldBuffTime(int sec);
  void LoadDoubleGoldBuffTime();
  void SaveDoubleGoldBuffTime() const;

  DateTime QuickMergeEndTime() const { return m_quickMergeEndTime; }
  bool isQuickMerge() const { return DateTime::Now() < m_quickMergeEndTime; }
  void SetQuickMergeTime(double sec);
  /// Quick merge never stacks: this restarts it.
  void AddQuickMergeTime(int sec) { SetQuickMergeTime(sec); }
  /// Starts a quick merge unless one is running. Always true.
  bool PurchaseQuickMergeTime();
  void LoadQuickMergeTime();
  void SaveQuickMergeTime() const;

  // Sponsor

  /// Never later than now.
  DateTime LastSponsorGainRewardTime() const;
  bool ValidSponsor() const;
  /// Records that the reward is taken now.
  void SaveSponsorTime();
  void LoadSponsorTime();

  // Offline earnings

  DateTime QuitTime() const { return m_quitTime.Unpinned(); }
  TimeSpan GetQuitTimeDistance() const;
  /// Records that the player leaves now.
  void SaveQuitTime();
  void LoadQuitTime();
  /// Also true when the player has never left.
  bool ValidOfflineReward() const;
  /// The player has left before, and has been away long enough.
  bool IsOfflineRewardDue() const { return m_quitTime.Unpinned() > DateTime::MinValue() && ValidOfflineReward(); }
  /// Pays for the time since the quit time and returns the gold paid.
  std::int64_t OnOfflineReward();
  /// The best gold per second so far, without boosts.
  float HighGoldPerSec() const { return m_highGoldPerSec; }
  /// Offers the present rate, boosts included, as the new best.
  void SaveHighGoldPerSec(float v);
  void LoadHighGoldPerSec();

  // Play time

  /// Starts a stretch of play.
  void SetAccessDateTime() { m_accessDateTime = DateTime::Now(); }
  /// Adds the stretch so far to the saved total and starts the next.
  void SetPlayTime();
  void AddPlayTime(double v);
  double GetNowPlayTime() const;
  /// "01:02:05", or from one day on "1:01:01:01".
  std::string GetNowPlayTimeString() const;
  void LoadPlayTime();
  void SavePlayTime() const;

  // Once-a-day popups

  bool ValidShowCrossBannerPopup() const;
  void ShowCrossBannerPopup();
  bool ValidShowServiceEndPopup() const;
  void ShowServiceEndPopup();
  void LoadBannerTimes();

  // The desktop has no platform leaderboards: these report nothing and never call back.

  void ReportLeaderBoard(std::string_view /*leaderboardID*/, int /*score*/, const std::function<void(bool)>&) {}
  void reposrtScroe(std::string_view /*leaderboardID*/, int /*score*/) {}

 private:
  void LevelUp(const torqlet::PlayerLevelData& row);
  /// Stores a boost's new end, tells the screens under `notice` and pays the track at the new rate.
  void EndBoostAt(DateTime& boostEnd, DateTime end, std::string_view notice, std::string_view key);
  void SetSpeedUpEnd(DateTime end);
  void SetDoubleGoldBuffEnd(DateTime end);
  void LoadProfile();

  bool m_effectEnabled = false;
  std::string m_nickname;
  int m_level = 0;
  int m_exp = 0;
  int m_playerCharacterID = -1;
  int m_garageNormalSlotCount = 0;
  std::map<int, int> m_garageRareSlotCounts;
  DateTime m_speedUpEndTime;
  DateTime m_doubleGoldBuffEndTime;
  DateTime m_quickMergeEndTime;
  PassedTime m_lastSponsorGainRewardTime{Config::SAVE_SPONSOR_LAST_GAIN_REWARD_TIME_KEY};
  PassedTime m_quitTime{Config::SAVE_QUIT_TIME_KEY};
  float m_highGoldPerSec = 0;
  PassedTime m_crossBannerTime{OPEN_CROSS_BANNER_TIME_KEY};
  PassedTime m_serviceEndPopupTime{OPEN_SERVICE_END_TIME_KEY};
  DateTime m_accessDateTime = DateTime::MaxValue();
  double m_playTime = 0;
};

}  // namespace torqlet
