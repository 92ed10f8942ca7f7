/*
 * Keeps a buff for each team in TeamTable. ProcessingData and Clear pass a count to the buffs
 * without saving, while OnEnchantTeamBuff saves the list after a successful upgrade.
 */
#include "player/garage/TeamBuffManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/SavedSlice.h"
#include "framework/Config.h"
#include "player/wiring/MainScreen.h"

namespace torqlet {

std::vector<std::shared_ptr<TeamBuff>> TeamBuffManager::ReadSavedTeamBuffs(SavedGame& from) {
  return from.Records<TeamBuff>(Config::SAVE_TEAM_BUFF_KEY, &TeamBuff::TeamData, "team");
}

void TeamBuffManager::LoadTeamBuffDatas() {
  m_teamBuffs = ReadSavedTeamBuffs(SavedGame::Store());
  // An equal count is taken as complete, which relies on the saved buffs belonging to different
  // teams. With 4 buffs saved and 6 teams in the table, the two missing ones are added and the
  // list is saved.
  if (m_teamBuffs.size() == TeamTable::Datas().size()) return;

  for (const auto& team : TeamTable::Datas()) {
    if (!GetTeamBuff(team->id)) m_teamBuffs.push_back(std::make_shared<TeamBuff>(team, 0));
  }
  SaveTeamBuffDatas();
}

void TeamBuffManager::SaveTeamBuffDatas() const {
  SaveList(Config::SAVE_TEAM_BUFF_KEY, m_teamBuffs);
}

std::shared_ptr<TeamBuff> TeamBuffManager::GetTeamBuff(int teamID) const {
  const auto found = std::ranges::find(m_teamBuffs, teamID, &TeamBuff::ID);
  return found != m_teamBuffs.end() ? *found : nullptr;
}

std::vector<std::shared_ptr<TeamBuff>> TeamBuffManager::GetActiveTeamBuffs() const {
  // The list is copied before filtering, so m_teamBuffs keeps its inactive entries. The buffs
  // themselves are shared.
  auto active = m_teamBuffs;
  std::erase_if(active, [](const auto& buff) { return !buff->IsActive(); });
  return active;
}

std::shared_ptr<const Skill> TeamBuffManager::GetTeamBuffSkill(int teamID, int /*cnt*/) const {
  const auto buff = GetTeamBuff(teamID);
  return buff ? buff->Skill : nullptr;
}

void TeamBuffManager::ProcessingData(int teamID, int cnt) {
  if (const auto buff = GetTeamBuff(teamID)) buff->SetSkillData(cnt);
}

void TeamBuffManager::Clear() {
  for (const auto& buff : m_teamBuffs) buff->SetSkillData(0);
}

bool TeamBuffManager::OnEnchantTeamBuff(int teamID) {
  const auto buff = GetTeamBuff(teamID);
  // A refused upgrade returns before the save and the screen check.
  if (!buff || !buff->OnEnchant()) return false;
  SaveTeamBuffDatas();
  MainScreen::Instance().CheckTeamBuff();
  return true;
}

}  // namespace torqlet
