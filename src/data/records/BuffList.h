#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/Buff.h"

namespace torqlet {

/// A set of upgrades, at most one of each skill type, in the order they were added: the player's, or an opponent's.
class BuffList : public Nullable {
 public:
  using List = std::vector<std::shared_ptr<Buff>>;

  BuffList() = default;
  /// From a JSON list. Upgrades that it lacks, or that cannot be read, are at level 0.
  explicit BuffList(std::string_view s);
  /// Every upgrade at the same level.
  explicit BuffList(int AllLevel) { AddMissing(AllLevel); }

  const List& Buffs() const { return m_buffs; }
  std::shared_ptr<Buff> GetBuff(SkillType type) const;

  /// Throws std::invalid_argument for an upgrade that is malformed, unknown or there already.
  /// The upgrade added.
  const Buff& AddSaved(const JSONObject& dict);
  /// Adds every row of the table whose type is not there yet. False when there was none.
  bool AddMissing(int level = 0);

  std::string GetJsonSaveData() const;

 private:
  List m_buffs;
};

}  // namespace torqlet
