/*
 * Chains popups through their onDestoryCallback, so that a step waits until the popup before it
 * has gone. Two stored values decide where the chain starts, and each is written when its popup
 * closes, not when it opens.
 */
#include "game/OpeningPopups.h"

#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "game/HelpPopupData.h"
#include "player/progress/AttendanceManager.h"
#include "player/util/Popups.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

// If ShowPopup returns null, `next` does not run: the chain ends there and the value it would have
// stored stays unset.
void ShowThen(const Lifetime& scene, PopupType type, std::shared_ptr<PopupData> data, Action next) {
  if (const auto popup = PopupUI::ShowPopup(type, std::move(data))) {
    popup->onDestoryCallback = scene.Guard(std::move(next));
  }
}

void ShowFirstGuide(const Lifetime& scene) {
  ShowThen(scene, PopupType::HelpPopup, std::make_shared<HelpPopupData>(true), [&scene] {
    // The first entry is stored after both popups have closed, so a run that ends between them
    // brings the guide again.
    ShowThen(scene, PopupType::AttendancePopup, {},
             [] { Preferences::Instance().SetInt(Config::SAVE_FIRST_ENTER_GAME_KEY, 1); });
  });
}

void ShowDailyOffers() {
  if (AttendanceManager::Instance().Valid()) PopupUI::ShowPopup(PopupType::AttendancePopup);
  TQUtil::ShowOfflineRewardPopup();
}

}  // namespace

void ShowOpeningPopups(const Lifetime& scene) {
  Preferences& store = Preferences::Instance();
  const bool isFirstEntry = store.GetInt(Config::SAVE_FIRST_ENTER_GAME_KEY) == 0;
  // The flag is read now and captured by value, and `next` is later copied into the callback,
  // because these locals are gone by the time the notice closes.
  const auto next = [&scene, isFirstEntry] { isFirstEntry ? ShowFirstGuide(scene) : ShowDailyOffers(); };
  // The notice shows until the player has closed it once; older games counted each showing.
  if (store.GetInt(Config::DATA_SAVE_LOAD_INFO_POPUP_COUNT) > 0) return next();
  ShowThen(scene, PopupType::DataSaveLoadInfoPopup, {}, [next] {
    Preferences::Instance().SetInt(Config::DATA_SAVE_LOAD_INFO_POPUP_COUNT, 1);
    next();
  });
}

}  // namespace torqlet
