/*
 * Builds the result of a floor either from a race or from saved JSON, and turns it back into JSON.
 * A grade in another form is mended and flagged in isMended, while a car id that is not a whole
 * number throws.
 */
#include "data/records/TimeAttackLeagueStorage.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "data/SavedSlice.h"
#include "framework/util/Parsing.h"

namespace torqlet {

TimeAttackLeagueStorage::TimeAttackLeagueStorage(int floorId, CommonMissionStatus status, std::vector<int> carIds)
    : id(floorId), Status(status), UserCarIds(std::move(carIds)) {}

TimeAttackLeagueStorage::TimeAttackLeagueStorage(const JSONObject& dict)
    : id(RequireInt(dict, "ID")), Status(Util::Parse<CommonMissionStatus>(dict.GetString("Staus", ""))) {
  GoalGrade = MendInt(dict, "GoalGrade", isMended);
  const JsonValue* cars = dict.Get("UseCarIds");
  // A result saved without the list is still read, with no cars in it.
  if (!cars) return;
  for (const JsonValue& car : cars->Items()) {
    const auto* carId = car.As<std::int64_t>();
    if (!carId) throw std::invalid_argument("a car id is not a whole number");
    UserCarIds.push_back(static_cast<int>(*carId));
  }
}

// Changes only this object; the new values reach a save through getSaveData.
void TimeAttackLeagueStorage::Finish(int successGrade, CommonMissionStatus status) {
  GoalGrade = successGrade;
  Status = status;
}

JSONObject TimeAttackLeagueStorage::getSaveData() const {
  // Saved games spell it "Staus".
  return {{"ID", id}, {"GoalGrade", GoalGrade}, {"Staus", Status}, {"UseCarIds", UserCarIds}};
}

}  // namespace torqlet
