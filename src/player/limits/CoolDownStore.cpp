/*
 * Keeps pairs of id and end time, and reads and writes them under one saved key. Loading and
 * lookup both pass through Settle, which asks the subclass for the cool-down's length, while Start
 * sets an end and saves it.
 */
#include "player/limits/CoolDownStore.h"

#include <algorithm>

#include "data/SavedSlice.h"
#include "engine/core/Strings.h"

namespace torqlet {

CoolDownStore::Ends CoolDownStore::ReadSaved(std::string_view key, SavedGame& from) {
  Ends ends;
  from.Object(key, [&](const JSONObject& saved, const std::string& id) {
    ends.emplace_back(ParseNumber<int>(id).value(), DateTime::Parse(saved.GetString(id)).value());
  });
  return ends;
}

void CoolDownStore::LoadDatas() {
  m_dict.clear();
  for (const auto& [id, end] : ReadSaved(m_key, SavedGame::Store())) Set(id, end);
  for (auto& coolDown : m_dict) Settle(coolDown);
}

void CoolDownStore::SaveDatas() const {
  JSONObject saved;
  for (const auto& [id, end] : m_dict) saved.Set(std::to_string(id), end);
  SaveJson(m_key, saved);
}

DateTime CoolDownStore::GetDateTime(int id) const {
  const auto found = std::ranges::find(m_dict, id, &std::pair<int, DateTime>::first);
  if (found == m_dict.end()) return DateTime::MinValue();
  // Settled again here, as the clock may be set back after loading. With a length of 60 seconds,
  // an end ten hours off becomes one 60 seconds from now. The change stays in memory until the
  // next save.
  Settle(*found);
  return found->second;
}

void CoolDownStore::Settle(std::pair<int, DateTime>& coolDown) const {
  const std::optional<int> length = Length(coolDown.first);
  if (!length) return;
  PinEndWithin(coolDown.second, TimeSpan::FromSeconds(*length));
}

void CoolDownStore::Start(int id, int seconds) {
  Set(id, DateTime::Now().AddSeconds(seconds));
  SaveDatas();
}

void CoolDownStore::Set(int id, DateTime end) {
  const auto found = std::ranges::find(m_dict, id, &std::pair<int, DateTime>::first);
  if (found == m_dict.end()) {
    m_dict.emplace_back(id, end);
  } else {
    found->second = end;
  }
}

}  // namespace torqlet
