#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "framework/tables/DataTable.h"

namespace torqlet {

/// The game's balance settings, named as their columns are. A list of rates is parallel to the list before it.
struct ConfigData {
  /// What merging the last car of a chain yields; the first such merge ever has odds of its own.
  std::vector<int> MergeRareCarIds;
  std::vector<float> MergeRareCarRates;
  std::vector<int> FirstMergeRareCarIds;
  std::vector<float> FirstMergeRareCarRates;
  float DropCarBoxNormalRate = 0;
  float DropCarBoxRareRate = 0;
  std::vector<int> RareGarageSlotGoldPrices;
  int NormalGarageSlotDiaPrice = 0;
  int RareGarageSlotDiaPrice = 0;
  int TrackSlotPrice = 0;
  int MaxTrackGoldEnchant = 0;
  int MaxTrackTeamBadgeEnchant = 0;
  int MaxCharacterEnchant = 0;
  /// In seconds.
  std::vector<int> DroneGoldBuffTimes;
  std::vector<float> DroneGoldBuffTimeRates;
  /// The sponsor's cars up to player level 10, and above it.
  std::vector<int> SponsorLowDropCarIds;
  std::vector<float> SponsorLowDropCarRates;
  std::vector<int> SponsorHighDropCarIds;
  std::vector<float> SponsorHighDropCarRates;
  /// One for each day, the first day first.
  std::vector<int> AttendanceRewardPoolIds;
  int BaseCarPurchasePrice = 0;
  /// What a higher car price drops to on a new day.
  int ResetCarPurchasePrice = 0;
  int QuickMergeButtonOpenLevel = 0;
  int QuickMergeAdDelayTimeSec = 0;
  /// The rising bounds of the car price's brackets, and the step within each.
  std::vector<int> PurchaseCarPriceRanges;
  std::vector<int> PurchaseCarIncrementPrices;
  /// Whole hours, as is the PvP interval.
  float TimeAttackTicketIntervalHour = 0;
  int TimeAttackTicketResetDayLimit = 0;
  int TimeAttackTicketResetPrice = 0;
  std::vector<int> MergeRareRandomStatGrades;
  std::vector<float> MergeRareRandomStatGradeRates;
  float PvpTicketIntervalHour = 0;
  /// How far from the player's score each successive search for an opponent looks.
  std::vector<int> PvpMatchScores;
  int PvpWinningStreakRewardBadge = 0;
  int PvpMaxWinningStreakRewardCount = 0;
  int PvpRewardNightmareTeamBadgeWin = 0;
  int PvpRewardNightmareTeamBadgeLose = 0;
  /// Under k, the odds of each grade from the lower one upwards when merging two cars whose grades differ by k - 1.
  std::map<int, std::vector<float>> MergeStatGradeRates;

  void Init(const JSONObject& data);
};

/// The table of one row that holds the balance settings, and the draws and lookups that rest on them. A draw gives 0
/// when its rates pick nothing.
struct ConfigTable : Velmora::DataTableSingle {
  static constexpr std::string_view tableName = "Config";

  static void Load() { ConfigTable().LoadLocalFile(tableName); }
  /// All zero and empty until the table is loaded.
  static ConfigData& Get();

  /// How much the car price rises after a purchase at price `v`: nothing from the last bound on.
  static int GetPurchaseCarIncrementPrice(int v);
  /// Draws the rare car that merging the end of a chain yields, and notes in the saved game that one has been drawn.
  static int GetMergeRareCarID();
  /// Draws the grade of a new car.
  static int GetMergeRareRandomStatGrade();
  /// Draws the grade of the car merged from two of these grades.
  static int GetMergeRareRandomStatGrade(int grade1, int grade2);

  void InsertData(const JSONObject& data) override;
};

}  // namespace torqlet
