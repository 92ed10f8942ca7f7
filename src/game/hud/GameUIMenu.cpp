// The heads-up display's drop-down menu, and the buttons that lead to other screens.

#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/LangPack.h"
#include "game/hud/GameUI.h"
#include "player/online/LeaderBoardManager.h"
#include "player/online/MessageManager.h"
#include "player/util/Popups.h"
#include "player/wiring/BadgeManager.h"
#include "ui/AlertManager.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

// Plays the click sound and shows the popup. Handlers that must log, fetch or test something first
// call PlayClick and ShowPopup themselves.
void Open(PopupType popup) {
  PlayClick();
  PopupUI::ShowPopup(popup);
}

bool IsTimeAttackLocked() {
  // Zero means locked, and any other stored number means open. The value is read from the
  // preferences on each call, so a change shows at the next check without any cached state to
  // reset.
  return Preferences::Instance().GetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY) == 0;
}

}  // namespace

void GameUI::onClickDropDown() {
  PlayClick();
  // The flag is flipped rather than set, so the same handler would open or close the menu. While
  // the menu is open its button is disabled, and closing goes through HideDropDownMenu.
  SetDropDownMenuVisible(!m_dropDownMenuOpen);
  AnalyticsManager::LogOnce(Config::FIREBASE_CLICK_BUTTON_DROPDOWN_MENU, "menu_btn");
}

void GameUI::HideDropDownMenu() {
  if (m_dropDownMenuOpen) SetDropDownMenuVisible(false);
}

// The one place that writes the open flag, so the flag, the button and the menu object stay in
// step. The button is enabled exactly when the menu is closed.
void GameUI::SetDropDownMenuVisible(bool visible) {
  m_dropDownMenuOpen = visible;
  m_dropDownMenuButton->SetEnabled(!visible);
  m_dropDownMenuCenterObject->SetActive(visible);
  // Refreshed on closing as well as on opening, so the padlock follows the preference at each
  // change of the menu.
  m_timeAttackButtonLockObject->SetActive(IsTimeAttackLocked());
}

void GameUI::onClickPlayerInfo() {
  Open(PopupType::PlayerInfoPopup);
}

void GameUI::onClickCheat() {
  Open(PopupType::CheatPopup);
}

void GameUI::onClickSetting() {
  Open(PopupType::SettingPopup);
}

void GameUI::onClickAchievement() {
  Open(PopupType::AchievementPopup);
}

void GameUI::onClickAttendance() {
  Open(PopupType::AttendancePopup);
}

void GameUI::onClickCarGuide() {
  Open(PopupType::CarGuidePopup);
}

void GameUI::onClickHelp() {
  Open(PopupType::HelpPopup);
}

void GameUI::onClickFaq() {
  Open(PopupType::FaqPopup);
}

void GameUI::onClickNotice() {
  Open(PopupType::GameServiceEndNoticePopup);
}

void GameUI::onClickTrack() {
  PopupUI::ShowPopup(PopupType::TrackPopup);
}

void GameUI::onClickUpgrade() {
  // The upgrade screen takes touch again once its page is set up.
  Input::Instance().SetTouchEnabled(false);
  // Touch is switched off before the popup is asked for, so that the screen's own switching on
  // comes later and wins. If no popup appears, nothing else would give touch back, so it is
  // restored here.
  if (!PopupUI::ShowPopup(PopupType::UpgradePopup)) Input::Instance().SetTouchEnabled(true);
  AnalyticsManager::LogOnce(Config::FIREBASE_CLICK_BUTTON_UPGRADE, "upgrade_btn");
}

void GameUI::onClickShop() {
  PlayClick();
  TQUtil::ShowShopPopup();
}

void GameUI::onClickMessage() {
  PlayClick();
  // The popup waits for the answer, and the badges are refreshed before it opens. The flag passed
  // to the callback plays no part.
  MessageManager::Instance().GetMessages(Guard([](bool) {
    BadgeManager::RefreshBadges();
    PopupUI::ShowPopup(PopupType::MessagePopup);
  }));
}

void GameUI::onClickTimeAttack() {
  // The lock is tested again at the click, independently of the padlock picture, which is only as
  // fresh as the menu's last change. A locked mode gives a warning instead of the popup.
  if (!IsTimeAttackLocked()) return Open(PopupType::TimeAttackEnterPopup);
  PlayClick();
  AlertManager::Show(AlertType::Warning, LangPack::Get("TimeAttackLockDesc"));
}

// PvP is entered from the time-attack lobby, as the caption beside this button says.
void GameUI::onClickPvp() {
  PlayClick();
}

void GameUI::onClickLeaderboard() {
  LeaderBoardManager::Instance().GetAllServerLeaderBoards(Guard([](bool success) {
    // Nothing opens when the fetch fails.
    if (success) PopupUI::ShowPopup(PopupType::LeaderboardPopup);
  }));
}

}  // namespace torqlet
