/*
 * Loads, saves and filters the player's upgrades, and can pause the timed boosts. The upgrades
 * live in m_buffs, which loading replaces as a whole and saving writes under one key. For the
 * boosts, SetBuffRemainTime turns end times into seconds left, and AdFinishBuffTime later hands
 * those seconds back to the user.
 */
#include "player/garage/BuffManager.h"

#include <algorithm>
#include <utility>

#include "data/SavedSlice.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "player/user/TQUser.h"

namespace torqlet {

BuffList BuffManager::ReadSavedBuffs(SavedGame& from) {
  BuffList buffs;
  // Works on a local list, so a trial read leaves the manager's own upgrades alone.
  from.List(Config::SAVE_BUFF_KEY, [&](const JSONObject& entry) {
    if (buffs.AddSaved(entry).isMended) from.KeepMended(Config::SAVE_BUFF_KEY, "an upgrade with a mended level");
  });
  return buffs;
}

void BuffManager::LoadBuffDatas() {
  m_buffs = ReadSavedBuffs(SavedGame::Store());
  // Writes back only when the save lacked some upgrade.
  if (m_buffs.AddMissing()) SaveBuffDatas();
}

void BuffManager::SaveBuffDatas() const {
  Preferences::Instance().SetString(Config::SAVE_BUFF_KEY, GetJsonSaveData());
}

BuffList::List BuffManager::GetBuffList(UpgradeTab tab) const {
  // A copy, so that erasing the other tabs' entries leaves m_buffs whole.
  BuffList::List buffs = Buffs();
  std::erase_if(buffs, [tab](const auto& buff) { return buff->Data->UpgradeTab != tab; });
  return buffs;
}

void BuffManager::SetBuffRemainTime() {
  m_buffRemainTimeDict.clear();
  const auto note = [this](TimeBuffType type, DateTime end) {
    const double seconds = (end - DateTime::Now()).TotalSeconds();
    // A boost with 90 seconds left is noted as 90; one that ended 10 seconds ago gives -10 and is
    // left out, so it is not restarted later.
    if (seconds > 0) m_buffRemainTimeDict[type] = seconds;
  };
  const TQUser& user = TQUser::Instance();
  note(TimeBuffType::Speed, user.SpeedUpEndTime());
  note(TimeBuffType::DoubleGold, user.DoubleGoldBuffEndTime());
  note(TimeBuffType::QuickMerge, user.QuickMergeEndTime());
}

void BuffManager::AdFinishBuffTime() {
  TQUser& user = TQUser::Instance();
  // The exchange empties the member first, so a second call without new notes does nothing. A new
  // kind of boost needs a line here as well as in SetBuffRemainTime.
  for (const auto& [type, seconds] : std::exchange(m_buffRemainTimeDict, {})) {
    if (type == TimeBuffType::Speed) user.SetSpeedUpTime(seconds);
    if (type == TimeBuffType::DoubleGold) user.SetDoubleGoldBuffTime(seconds);
    if (type == TimeBuffType::QuickMerge) user.SetQuickMergeTime(seconds);
  }
}

}  // namespace torqlet
