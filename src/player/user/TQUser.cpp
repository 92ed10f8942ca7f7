/*
 * Holds the player's level, experience, profile settings and garage sizes, and mirrors them in the
 * preferences: setters write at once, loaders read back. Experience enters through AddExp, which
 * may hand the next level's row to LevelUp for the rewards and then announces and saves the
 * result. Normal garage slots are a single count, rare ones a count per team, saved together by
 * SaveGarageSlot. LoadGarageSlot walks the team table, so the tables must be loaded before it
 * runs.
 */
#include "player/user/TQUser.h"

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/PlayerLevelTable.h"
#include "data/tables/RewardPoolTable.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Preferences.h"
#include "engine/core/Strings.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/util/Rewards.h"
#include "player/wiring/MainScreen.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

std::shared_ptr<const PlayerLevelData> TQUser::PlayerLevelData() const {
  // Level 4 looks up row 5. The sum saturates, so a huge saved level cannot overflow.
  return PlayerLevelTable::GetData(SaturatedSum(m_level, 1));
}

void TQUser::AddExp(int v) {
  m_exp = SaturatedSum(m_exp, v);
  // Reaching the threshold exactly is enough. With 90 held, 250 gained and rows asking 100 and
  // then 150, one level is gained and 240 stays until the next call. Without a next row,
  // experience just piles up.
  if (const auto next = PlayerLevelData(); next && m_exp >= next->Exp) LevelUp(*next);
  OnChangeExp.Emit(m_exp);
  // LevelUp does not save, so this call stores the new level and the reduced experience together.
  SavePlayerInfo();
}

void TQUser::LevelUp(const torqlet::PlayerLevelData& row) {
  Wealth::Instance().AddGold(row.RewardGold);
  if (row.RewardCash > 0) Wealth::Instance().AddDiamond(row.RewardCash);
  ++m_level;
  // Cannot go below zero, because AddExp has checked that the experience covers this row.
  m_exp -= row.Exp;
  TQUtil::ReceiveRewardPool(RewardPoolTable::GetData(row.RewardPoolID));

  const auto popup = PopupUI::ShowPopup(PopupType::PlayerLevelUPPopup);
  // Compared after the level has risen. Levels rise one at a time, so equality meets the opening
  // level once on the way up.
  if (m_level == ConfigTable::Get().QuickMergeButtonOpenLevel) {
    // The guide hangs on the level-up popup's destroy callback, so it follows that popup instead
    // of covering it.
    if (popup) popup->onDestoryCallback = [] { PopupUI::ShowPopup(PopupType::QuickMergeGuidePopup); };
    AnalyticsManager::LogEvent("QuickMergeButtonOpen");
  }
  MainScreen::Instance().RefreshHud();
  QuestManager::Instance().AddQuestValue(QuestType::PlayerLevelUp, 1);
}

void TQUser::LoadPlayerInfo() {
  m_level = LoadSavedCount(Config::SAVE_PLAYER_LEVEL_KEY);
  m_exp = LoadSavedCount(Config::SAVE_PLAYER_EXP_KEY);
}

void TQUser::SavePlayerInfo() const {
  Preferences::Instance().SetInt(Config::SAVE_PLAYER_LEVEL_KEY, m_level);
  Preferences::Instance().SetInt(Config::SAVE_PLAYER_EXP_KEY, m_exp);
}

void TQUser::SetNickname(std::string nickname) {
  m_nickname = std::move(nickname);
  Preferences::Instance().SetString(Config::SAVE_NICKNAME_KEY, m_nickname);
}

void TQUser::LoadLocalNickname() {
  m_nickname = Preferences::Instance().GetString(Config::SAVE_NICKNAME_KEY);
}

void TQUser::SetPlayerCharacterID(int id) {
  m_playerCharacterID = id;
  Preferences::Instance().SetInt(Config::SAVE_PLAYER_CHARACTER_ID_KEY, id);
}

void TQUser::LoadPlayerCharacterID() {
  m_playerCharacterID = Preferences::Instance().GetInt(Config::SAVE_PLAYER_CHARACTER_ID_KEY, -1);
}

void TQUser::SetEffectEnabled(bool enabled) {
  m_effectEnabled = enabled;
  Preferences::Instance().SetInt(Config::SAVE_EFFECT_ENABLED_KEY, enabled ? 1 : 0);
}

void TQUser::LoadEffectEnabled() {
  // On when nothing has been saved, although the field itself starts as false.
  m_effectEnabled = Preferences::Instance().GetInt(Config::SAVE_EFFECT_ENABLED_KEY, 1) == 1;
}

int TQUser::GetGarageSlotCount(GarageType type, int teamID) const {
  if (type == GarageType::Normal) return m_garageNormalSlotCount;
  const auto team = m_garageRareSlotCounts.find(teamID);
  return team == m_garageRareSlotCounts.end() ? 0 : team->second;
}

void TQUser::AddGarageSlot(GarageType type, int teamID, bool isFree) {
  const auto grow = [](int& count) { count = std::min(count + 1, Config::MAX_GARAGE_SLOT_COUNT); };
  if (type == GarageType::Normal) grow(m_garageNormalSlotCount);
  // The check keeps operator[] from creating an unknown team, which would then start with one
  // slot.
  if (type == GarageType::Rare && m_garageRareSlotCounts.contains(teamID)) grow(m_garageRareSlotCounts[teamID]);
  SaveGarageSlot();

  // Free slots do not count towards the purchase quest or achievement.
  if (isFree) return;
  QuestManager::Instance().AddQuestValue(QuestType::GarageSlotPurchase, 1, static_cast<int>(type));
  AchievementManager::Instance().AddAchievementValue(AchievementType::GarageSlotPurchase, 1);
}

std::map<int, int> TQUser::ReadSavedRareSlots(SavedGame& from) {
  std::map<int, int> counts;
  from.Object(Config::SAVE_GARAGE_RARE_SLOT_KEY, [&](const JSONObject& saved, const std::string& team) {
    bool isMended = false;
    // A team name that is not a number makes value() throw, so no count is filed under an invented
    // id.
    counts.emplace(ParseNumber<int>(team).value(), MendCount(saved, team, isMended, Config::MAX_GARAGE_SLOT_COUNT));
    if (isMended) from.KeepMended(Config::SAVE_GARAGE_RARE_SLOT_KEY, "a mended count");
  });
  return counts;
}

void TQUser::LoadGarageSlot() {
  const auto withinLimit = [](int count) { return std::min(count, Config::MAX_GARAGE_SLOT_COUNT); };
  m_garageNormalSlotCount = withinLimit(LoadSavedCount(Config::SAVE_GARAGE_NORMAL_SLOT_KEY, kFirstNormalSlotCount));

  m_garageRareSlotCounts = ReadSavedRareSlots(SavedGame::Store());

  bool isTeamAdded = false;
  for (const auto& team : TeamTable::Datas()) {
    // emplace leaves a saved count alone and reports whether it inserted. With 6 slots saved for
    // team 1 and teams 1 and 2 in the table, team 1 keeps 6, team 2 gets 3, and the result is
    // saved.
    isTeamAdded |= m_garageRareSlotCounts.emplace(team->id, kFirstRareSlotCount).second;
  }
  if (isTeamAdded) SaveGarageSlot();
}

void TQUser::SaveGarageSlot() const {
  JSONObject rare;
  // The team id becomes the JSON name, which ReadSavedRareSlots parses back into a number.
  for (const auto& [team, count] : m_garageRareSlotCounts) rare.Set(std::to_string(team), count);
  Preferences::Instance().SetInt(Config::SAVE_GARAGE_NORMAL_SLOT_KEY, m_garageNormalSlotCount);
  SaveJson(Config::SAVE_GARAGE_RARE_SLOT_KEY, rare);
}

}  // namespace torqlet
