/*
 * Holds the owned racers and saves the list after each change. AddCharacter looks an id up before
 * adding it, which keeps racers unique although CarManager calls it for every rare car gained.
 * Lookups read a racer's Data unchecked, so a racer needs its table row before it joins the list.
 */
#include "player/garage/CharacterManager.h"

#include <algorithm>
#include <stdexcept>

#include "data/SavedSlice.h"
#include "data/records/Character.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/TeamTable.h"
#include "framework/Config.h"

namespace torqlet {

std::vector<std::shared_ptr<Character>> CharacterManager::ReadSavedCharacters(SavedGame& from) {
  return from.Records<Character>(Config::SAVE_CHARACTER_KEY, &Character::Data, "racer");
}

void CharacterManager::LoadCharacterData() {
  m_characters = ReadSavedCharacters(SavedGame::Store());
}

void CharacterManager::SaveCharacterData() const {
  SaveList(Config::SAVE_CHARACTER_KEY, m_characters);
}

std::shared_ptr<Character> CharacterManager::GetCharacter(int id) const {
  const auto found = std::ranges::find_if(m_characters, [id](const auto& racer) { return racer->Data->id == id; });
  return found == m_characters.end() ? nullptr : *found;
}

// An unknown team counts as having no racer, so MergeCar treats its result as the first of the
// team.
bool CharacterManager::IsTeamCharacers(const std::shared_ptr<const TeamData>& data) const {
  return data && std::ranges::any_of(data->TeamCharacterIDs, [this](int id) { return isCharacter(id); });
}

bool CharacterManager::AddCharacter(int id) {
  const auto row = CharacterTable::GetData(id);
  // Both refusals leave the list unchanged and unsaved.
  if (!row || isCharacter(id)) return false;
  m_characters.push_back(std::make_shared<Character>(row, 0));
  SaveCharacterData();
  return true;
}

void CharacterManager::SetCharacterLevels(int level) {
  for (const auto& racer : m_characters) racer->EnchantLevel = level;
  SaveCharacterData();
}

}  // namespace torqlet
