/*
 * Wires the settings screen: four switches, the language, the backup of the saved game and the
 * links. HandleStart draws the stored choices and connects the handlers; each switch then passes
 * its new state to an Apply function, which stores it and brings the running services in line.
 * Upload and restore first ask through Confirm and end in Refresh, which also redraws the texts
 * after a change of language. The load button and its timer both follow one check,
 * ValidDownloadBackup.
 */
#include "screens/settings/SettingPopup.h"

#include "app/SceneTransitionManager.h"
#include "app/reminders/NotificationManager.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/PrefsManager.h"
#include "framework/formats/UserLabel.h"
#include "framework/lang/LangPack.h"
#include "game/effects/DecorationManager.h"
#include "player/limits/DestoryTimeStorageManager.h"
#include "player/online/LeaderBoardManager.h"
#include "player/user/TQUser.h"
#include "player/util/Backup.h"
#include "ui/AlertManager.h"
#include "ui/dialogs/CommonYesNoPopup.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/ToggleSwitch.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {
namespace {

#ifdef __APPLE__
constexpr std::string_view kRankingIcon = "icon_ranking_apple";
#else
constexpr std::string_view kRankingIcon = "icon_ranking_google";
#endif

void ApplyMusic(bool isOn) {
  PrefsManager::SetMusicOn(isOn);
  SoundManager& sound = SoundManager::instance();
  // SoundManager has to refresh after the preference is stored, and before playback is started.
  sound.RefreshStatus();
  if (isOn) {
    sound.PlayBgm();
  } else {
    sound.StopBgm();
  }
}

void ApplySoundEffects(bool isOn) {
  PrefsManager::SetSFXOn(isOn);
  SoundManager::instance().RefreshStatus();
  const DecorationManager* decorations = DecorationManager::Find();
  // The drone's sound is stopped by name if effects go off while it flies. Find may return null,
  // and then there is no drone to silence.
  if (!isOn && decorations && decorations->IsDroneFlying())
    SoundManager::instance().StopSound(SoundType::effect, "drone");
}

void ApplyReminders(bool isOn) {
  PrefsManager::SetServerPush(isOn);
  // Switching reminders off also cancels the local notifications; switching them on schedules
  // nothing here.
  if (!isOn) NotificationManager::Instance().CancelAllLocalNotification();
}

void ApplyVisualEffects(bool isOn) {
  TQUser::Instance().SetEffectEnabled(isOn);
  Broadcast("OnChangeEffectEnabled");
}

/// The identifier itself is the secret of the login, and is never shown.
std::string PublicUserID() {
  // The label and the clipboard both take the ID from here, so the copied one matches the one on
  // screen.
  return UserLabel(PrefsManager::GetUniqueID());
}

// Looks up the question and the warning by key, but takes the title as finished text. onYes is
// handed to the popup as its action.
void Confirm(std::string title, std::string_view questionKey, std::string_view warningKey, Action onYes) {
  PopupUI::ShowPopup(
      PopupType::CommonYesNoPopup,
      std::make_shared<CommonYesNoPopupData>(std::move(title), LangPack::Get(questionKey), LangPack::Get(warningKey)),
      std::move(onYes));
}

}  // namespace

TQ_BIND(SettingPopup, m_bgmToggle, m_soundToggle, m_pushToggle, m_effectToggle, m_langButtons, m_versionLabel,
        m_userIDLabel, m_dataLoadButton, m_dataLoadTimer, m_couponObject, m_reviewButton, m_contactButton,
        m_rakingIconSprite, OnChangeLang, onClickRanking, onClickReview, onClickGameCenter, onClickContact,
        onClickLoadData, onClickSaveData, onClickCredit, onClickCoupon, onClickIntro, onClickCopyUserID);

void SettingPopup::HandleStart() {
  SetUpSwitch(*m_bgmToggle, PrefsManager::IsOnMusic(), ApplyMusic);
  SetUpSwitch(*m_soundToggle, PrefsManager::IsOnSFX(), ApplySoundEffects);
  SetUpSwitch(*m_pushToggle, PrefsManager::IsOnServerPush(), ApplyReminders);
  SetUpSwitch(*m_effectToggle, TQUser::Instance().EffectEnabled(), ApplyVisualEffects);

  // LangType values double as button indices, here and in the handler. The choice is set before
  // the handler is connected, so drawing it cannot trigger a language change.
  m_langButtons->SetSelectIndex(static_cast<int>(LangPack::langCode()));
  m_langButtons->OnChange.Connect(*this, [](int index) {
    PlayClick();
    LangPack::ChangeLangType(static_cast<LangType>(index));
  });

  m_dataLoadTimer->setTextType(TimerUI::TextType::MMSS);
  // When the countdown ends the check is made afresh, which can enable the button without the
  // popup being reopened.
  m_dataLoadTimer->setFinishedCallback([this] { RefreshDataLoadButton(); });
  m_couponObject->SetActive(false);
  m_reviewButton->SetActive(!Settings::Instance().storeUrl.empty());
  m_contactButton->SetActive(!Settings::Instance().supportEmail.empty());
  m_rakingIconSprite->SetImage(kRankingIcon);
  Refresh();
}

// The handler keeps a reference to the toggle, so the toggle has to live as long as the
// connection.
void SettingPopup::SetUpSwitch(ToggleSwitch& toggle, bool isOn, void (*apply)(bool)) {
  toggle.setStatus(isOn);
  toggle.onClickCallback.Connect(*this, [&toggle, apply](bool on) {
    PlayClick();
    toggle.setStatus(on);
    apply(on);
  });
}

void SettingPopup::Refresh() {
  m_versionLabel->SetText(LangPack::Format("SettingVersion", Config::CURRENT_GAME_VERSION));
  m_userIDLabel->SetText(LangPack::Format("SettingUserId", PublicUserID()));
  RefreshDataLoadButton();
}

void SettingPopup::OnChangeLang() {
  Refresh();
}

void SettingPopup::RefreshDataLoadButton() {
  const bool isAllowed = TQUtil::ValidDownloadBackup();
  if (isAllowed) {
    m_dataLoadTimer->stopTimer();
  } else {
    m_dataLoadTimer->Follow(
        [] { return DestoryTimeStorageManager::Instance().GetDateTime(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID); });
  }
  m_dataLoadButton->SetEnabled(isAllowed);
}

void SettingPopup::onClickSaveData() {
  PlayClick();
  // The warning differs for a first upload. The two callbacks run later, one after the answer and
  // one after the upload, and both use this, hence a Guard around each.
  Confirm(LangPack::Get("SettingUploadTitle"), "DataUploadDesc_1",
          TQUtil::HasStoredBackup() ? "DataUploadDesc_2" : "DataUploadDescFirst",
          Guard([this] { TQUtil::UploadBackup(Guard([this](bool) { Refresh(); })); }));
}

void SettingPopup::onClickLoadData() {
  PlayClick();
  // Asked again at the tap, since the button's state dates from the last refresh.
  if (!TQUtil::ValidDownloadBackup()) return;
  Confirm(LangPack::Get("SettingDownloadTitle"), "DataDownloadDesc_1", "DataDownloadDesc_2",
          Guard([this] { Restore(); }));
}

void SettingPopup::Restore() {
  // The download's callback holds this guarded redraw instead of the popup itself, so its other
  // steps do not depend on the popup being open.
  const Action redraw = Guard([this] { Refresh(); });
  TQUtil::DownloadBackup([redraw](bool restored) {
    if (restored) {
      // The switches are back at their defaults.
      SoundManager::instance().RefreshStatus();
      SceneTransitionManager::Instance().TransitionTo("Title", false);
    } else {
      AlertManager::Show(AlertType::Warning, LangPack::Get("LoadDataFail"));
    }
    redraw();
  });
}

void SettingPopup::onClickIntro() {
  PlayClick();
  // Otherwise the way back through the title would count the time played since the last quit as time away.
  TQUser::Instance().SaveQuitTime();
  TQUser::Instance().SetPlayTime();
  Stage::Instance().LoadScene("Intro");
}

void SettingPopup::onClickRanking() {
  PlayClick();
  // The popup opens only if the request reports success; on failure this callback shows nothing.
  LeaderBoardManager::Instance().GetAllServerLeaderBoards(Guard([](bool reached) {
    if (reached) ShowPopup(PopupType::LeaderboardPopup);
  }));
}

void SettingPopup::onClickReview() {
  PlayClick();
  Device::Instance().OpenURL(Settings::Instance().storeUrl);
}

void SettingPopup::onClickContact() {
  PlayClick();
  // HandleStart hides the contact button when no address is set, so a tap on it has a recipient to
  // offer.
  Device::Instance().OpenURL("mailto:" + Settings::Instance().supportEmail);
}

void SettingPopup::onClickGameCenter() {
  PlayClick();
}

void SettingPopup::onClickCredit() {
  PlayClick();
  ShowPopup(PopupType::CreditPopup);
}

void SettingPopup::onClickCoupon() {
  PlayClick();
  ShowPopup(PopupType::CouponPopup);
}

void SettingPopup::onClickCopyUserID() {
  Device::Instance().SetClipboard(PublicUserID());
  AlertManager::Show(AlertType::Normal, LangPack::Get("CompleteCopy"));
}

}  // namespace torqlet
