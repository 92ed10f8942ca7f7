/*
 * Builds and searches a set of upgrades, and writes it back as JSON. Both ways of adding check
 * GetBuff first, which keeps each skill type single, and both add only upgrades that have a row,
 * so GetBuff can follow Data without a test.
 */
#include "data/records/BuffList.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace torqlet {

BuffList::BuffList(std::string_view s) {
  for (const JSONObject& dict : JSONObject::Deserialize(s).Objects()) {
    try {
      AddSaved(dict);
    } catch (const std::invalid_argument& error) {
      Log::Warning("An upgrade of a deck is left out: {}", error.what());
    }
  }
  // Comes last, as it fills only the types still lacking, so the levels that were read stay.
  AddMissing();
}

std::shared_ptr<Buff> BuffList::GetBuff(SkillType type) const {
  const auto found = std::ranges::find(m_buffs, type, [](const auto& buff) { return buff->Data->SkillType; });
  return found != m_buffs.end() ? *found : nullptr;
}

const Buff& BuffList::AddSaved(const JSONObject& dict) {
  auto buff = std::make_shared<Buff>(dict);
  // Throwing before the upgrade joins the list leaves the set as it was.
  if (!buff->Data || GetBuff(buff->Data->SkillType)) throw std::invalid_argument("unknown or repeated upgrade");
  return *m_buffs.emplace_back(std::move(buff));
}

bool BuffList::AddMissing(int level) {
  const std::size_t before = m_buffs.size();
  for (const auto& row : BuffTable::Datas()) {
    // Sees the upgrades added in this loop too, so of two rows with one type the first wins.
    if (!GetBuff(row->SkillType)) m_buffs.push_back(std::make_shared<Buff>(row, level));
  }
  return m_buffs.size() > before;
}

std::string BuffList::GetJsonSaveData() const {
  JsonList list;
  for (const auto& buff : m_buffs) list.emplace_back(buff->getSaveData());
  return JSONObject::Serialize(list);
}

}  // namespace torqlet
