/*
 * Loads the single row of balance settings into one shared ConfigData and answers price and draw
 * questions from it. InsertData hands a row with data to Init, which refills the object that Get
 * returns, and the static lookups read that same object. The rare-car draw also depends on a flag
 * in the saved preferences, which chooses between two sets of odds. Draws pass a list of rates to
 * the weighted-pick helpers, mostly with the list of ids or grades parallel to it.
 */
#include "data/tables/ConfigTable.h"

#include <algorithm>
#include <cstdint>

#include "data/Numbers.h"
#include "data/WeightedPick.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/tables/Cells.h"

namespace torqlet {
namespace {

// Two of seven grades differ by 0 to 6, so this is also the number of MergeStatGrade columns that
// Init looks for.
constexpr int kGradeCount = 7;

// Both calls get the same event name; changing its spelling would make later reports a different
// event.
void LogFirstRareCar() {
  constexpr std::string_view kEvent = "Lare_car";
  AnalyticsManager::LogEvent(kEvent);
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::One, kEvent);
}

}  // namespace

void ConfigData::Init(const JSONObject& data) {
  MergeRareCarIds = Cells::Ints(data, "MergeRareCarIds");
  MergeRareCarRates = Cells::Floats(data, "MergeRareCarRates");
  FirstMergeRareCarIds = Cells::Ints(data, "FirstMergeRareCarIds");
  FirstMergeRareCarRates = Cells::Floats(data, "FirstMergeRareCarRates");
  DropCarBoxNormalRate = data.GetFloat("DropCarBoxNormalRate");
  DropCarBoxRareRate = data.GetFloat("DropCarBoxRareRate");
  RareGarageSlotGoldPrices = Cells::Ints(data, "RareGarageSlotGoldPrices");
  NormalGarageSlotDiaPrice = data.GetInt("NormalGarageSlotDiaPrice");
  RareGarageSlotDiaPrice = data.GetInt("RareGarageSlotDiaPrice");
  TrackSlotPrice = data.GetInt("TrackSlotPrice");
  MaxTrackGoldEnchant = data.GetInt("MaxTrackGoldEnchant");
  MaxTrackTeamBadgeEnchant = data.GetInt("MaxTrackTeamBadgeEnchant");
  MaxCharacterEnchant = data.GetInt("MaxCharacterEnchant");
  DroneGoldBuffTimes = Cells::Ints(data, "DroneGoldBuffTimes");
  DroneGoldBuffTimeRates = Cells::Floats(data, "DroneGoldBuffTimeRates");
  SponsorLowDropCarIds = Cells::Ints(data, "SponsorLowDropCarIds");
  SponsorLowDropCarRates = Cells::Floats(data, "SponsorLowDropCarRates");
  SponsorHighDropCarIds = Cells::Ints(data, "SponsorHighDropCarIds");
  SponsorHighDropCarRates = Cells::Floats(data, "SponsorHighDropCarRates");
  AttendanceRewardPoolIds = Cells::Ints(data, "AttendanceRewardPoolIds");
  BaseCarPurchasePrice = data.GetInt("BaseCarPurchasePrice");
  ResetCarPurchasePrice = data.GetInt("ResetCarPurchasePrice");
  QuickMergeButtonOpenLevel = data.GetInt("QuickMergeButtonOpenLevel");
  QuickMergeAdDelayTimeSec = data.GetInt("QuickMergeAdDelayTimeSec");
  PurchaseCarPriceRanges = Cells::Ints(data, "PurchaseCarPriceRanges");
  PurchaseCarIncrementPrices = Cells::Ints(data, "PurchaseCarIncrementPrices");
  TimeAttackTicketIntervalHour = static_cast<float>(data.GetInt("TimeAttackTicketIntervalHour"));
  TimeAttackTicketResetDayLimit = data.GetInt("TimeAttackTicketResetDayLimit");
  TimeAttackTicketResetPrice = data.GetInt("TimeAttackTicketResetPrice");
  MergeRareRandomStatGrades = Cells::Ints(data, "MergeRareRandomStatGrades");
  MergeRareRandomStatGradeRates = Cells::Floats(data, "MergeRareRandomStatGradeRates");
  PvpTicketIntervalHour = static_cast<float>(data.GetInt("PvpTicketIntervalHour"));
  PvpMatchScores = Cells::Ints(data, "PvpMatchScores");
  PvpWinningStreakRewardBadge = data.GetInt("PvpWinningStreakRewardBadge");
  PvpMaxWinningStreakRewardCount = data.GetInt("PvpMaxWinningStreakRewardCount");
  PvpRewardNightmareTeamBadgeWin = data.GetInt("PvpRewardNightmareTeamBadgeWin");
  PvpRewardNightmareTeamBadgeLose = data.GetInt("PvpRewardNightmareTeamBadgeLose");

  // A key whose column is absent is skipped below, so without this a second load would keep that
  // key's odds from the earlier row.
  MergeStatGradeRates.clear();
  for (int key = 1; key <= kGradeCount; ++key) {
    // Key 1 reads "MergeStatGrade_1", the odds for two equal grades; key 3 holds those for grades
    // two apart.
    const std::string column = Format("MergeStatGrade_{0}", key);
    if (data.Has(column)) MergeStatGradeRates[key] = Cells::Floats(data, column);
  }
}

ConfigData& ConfigTable::Get() {
  return Runtime::Get<ConfigData>();
}

void ConfigTable::InsertData(const JSONObject& data) {
  // A row without data leaves the current settings as they are.
  if (data.HasData()) Get().Init(data);
}

// Finds the first bound above the price and uses the step of the bracket that ends there. With
// bounds 100, 200, 300 and steps 5, 10, a price of 150 stops at 200, which is bracket 0, and rises
// by 5. A price of 200 already belongs to the next bracket and rises by 10, and 300 has no bound
// above it, so the result is 0.
int ConfigTable::GetPurchaseCarIncrementPrice(int v) {
  const std::vector<int>& bounds = Get().PurchaseCarPriceRanges;
  const auto above = std::ranges::find_if(bounds, [v](int bound) { return v < bound; });
  if (above == bounds.end()) return 0;
  const int bracket = static_cast<int>(above - bounds.begin()) - 1;
  // A price below the first bound gives bracket -1, which is raised to 0 so that it shares the
  // first step.
  return ElementOrZero(Get().PurchaseCarIncrementPrices, std::max(bracket, 0));
}

int ConfigTable::GetMergeRareCarID() {
  Preferences& store = Preferences::Instance();
  // Any stored value other than 1 counts as no rare car drawn yet.
  if (store.GetInt(Config::SAVE_FIRST_CAR_MERGE_KEY) == 1) {
    return WeightedPick(Get().MergeRareCarIds, Get().MergeRareCarRates);
  }
  LogFirstRareCar();
  // The flag is set before the draw, so the first-time odds are used up even when that draw picks
  // nothing and returns 0.
  store.SetInt(Config::SAVE_FIRST_CAR_MERGE_KEY, 1);
  return WeightedPick(Get().FirstMergeRareCarIds, Get().FirstMergeRareCarRates);
}

int ConfigTable::GetMergeRareRandomStatGrade() {
  return WeightedPick(Get().MergeRareRandomStatGrades, Get().MergeRareRandomStatGradeRates);
}

// The order of the two grades does not matter. Grades 4 and 2 give low 2, high 4 and key 3; index
// 0, 1 or 2 drawn from those odds then means grade 2, 3 or 4.
int ConfigTable::GetMergeRareRandomStatGrade(int grade1, int grade2) {
  // The 64-bit type keeps the difference and the sums below from overflowing, whatever two ints
  // come in.
  const std::int64_t low = std::min(grade1, grade2), high = std::max(grade1, grade2);
  const auto rates = Get().MergeStatGradeRates.find(SaturatedInt(high - low + 1));
  // No odds for this difference, as when its column was missing at load, gives 0 like a draw that
  // picks nothing.
  if (rates == Get().MergeStatGradeRates.end()) return 0;
  const std::optional<int> picked = WeightedIndex(rates->second);
  return picked ? SaturatedInt(low + *picked) : 0;
}

}  // namespace torqlet
