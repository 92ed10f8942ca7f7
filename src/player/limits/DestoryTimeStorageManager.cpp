/*
 * Sets up a cool-down store under its own save key, with a known length for the data-load id
 * alone, and passes its raw saved text out and in.
 */
#include "player/limits/DestoryTimeStorageManager.h"

#include "engine/core/Preferences.h"
#include "framework/Config.h"

namespace torqlet {

DestoryTimeStorageManager::DestoryTimeStorageManager() : CoolDownStore(Config::SAVE_DESTORY_TIME_STORAGE_KEY) {}

std::optional<int> DestoryTimeStorageManager::Length(int id) const {
  if (id == Config::AD_DESTORY_STORAGE_DATA_LOAD_ID) return Config::CONST_DATA_LOAD_INTERVAL_SEC;
  return std::nullopt;
}

std::string DestoryTimeStorageManager::GetSaveDatas() const {
  return Preferences::Instance().GetString(Config::SAVE_DESTORY_TIME_STORAGE_KEY);
}

void DestoryTimeStorageManager::SetSaveDatas(std::string_view s) {
  // Changes the saved text alone; the cool-downs in memory follow at the next LoadDatas.
  Preferences::Instance().SetString(Config::SAVE_DESTORY_TIME_STORAGE_KEY, s);
}

}  // namespace torqlet
