#pragma once

#include "data/SavedSlice.h"

#include <memory>
#include <vector>

#include "framework/base/ZN_Singleton.h"

namespace torqlet {

class Character;
struct TeamData;

/// The racers the player owns, at most one of each. A racer joins with the first of its cars, and all those cars share
/// the one record.
class CharacterManager : public ZN_Singleton<CharacterManager> {
 public:
  void LoadCharacterData();
  /// The saved slice as the loader reads it, changing nothing else (see SliceTrial).
  static std::vector<std::shared_ptr<Character>> ReadSavedCharacters(SavedGame& from);
  void SaveCharacterData() const;

  const std::vector<std::shared_ptr<Character>>& Characters() const { return m_characters; }
  int GetCharacterCount() const { return static_cast<int>(m_characters.size()); }
  std::shared_ptr<Character> GetCharacter(int id) const;
  bool isCharacter(int id) const { return GetCharacter(id) != nullptr; }
  /// Any racer of the team is owned.
  bool IsTeamCharacers(const std::shared_ptr<const TeamData>& data) const;

  /// False for a racer who is owned already or does not exist.
  bool AddCharacter(int id);
  /// The racers' stats follow at the next load.
  void SetCharacterLevels(int level);

 private:
  std::vector<std::shared_ptr<Character>> m_characters;
};

}  // namespace torqlet
