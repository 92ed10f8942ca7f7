/*
 * Registers pictures of the settings popup, the questions it asks and the credits. Questions are
 * reached by tapping the popup's own buttons, so it has to be open first.
 */
#include "framework/Config.h"
#include "player/limits/DestoryTimeStorageManager.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {

TQ_EXHIBIT(Settings) {
  game.SkipToGarage();
  game.Open(PopupType::SettingPopup);
}

TQ_EXHIBIT(SettingsAfterRestore) {
  game.SkipToGarage();
  // Records a restore with its full interval before the popup opens, so that the popup finds the
  // waiting time still running.
  DestoryTimeStorageManager::Instance().WatchAd(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID,
                                                Config::CONST_DATA_LOAD_INTERVAL_SEC);
  game.Open(PopupType::SettingPopup);
}

TQ_EXHIBIT(SettingsFirstBackupQuestion) {
  game.SkipToGarage();
  game.Open(PopupType::SettingPopup);
  game.Tap("SettingPopup.onClickSaveData");
  game.WaitForPopup(PopupType::CommonYesNoPopup);
}

TQ_EXHIBIT(SettingsRestoreQuestion) {
  game.SkipToGarage();
  game.Open(PopupType::SettingPopup);
  game.Tap("SettingPopup.onClickLoadData");
  game.WaitForPopup(PopupType::CommonYesNoPopup);
}

TQ_EXHIBIT(SettingsCredits) {
  game.SkipToGarage();
  game.Open(PopupType::CreditPopup);
}

}  // namespace torqlet
