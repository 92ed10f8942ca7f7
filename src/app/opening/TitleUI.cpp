/*
 * Takes the player from the title to the main scene through a chain of server requests. The status
 * reply decides whether play is allowed; the guest login follows, then the nickname request, which
 * either enters the game or opens the nickname popup. m_isAsking blocks taps while a request runs,
 * and m_trouble holds the reason for a stop. A tap while a reason is set begins again at the
 * status request.
 */
#include "app/opening/TitleUI.h"

#include "app/opening/UpdateAlertPopup.h"
#include "app/opening/Version.h"
#include "app/reminders/NotificationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/platform/services/SocialService.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/LangPack.h"
#include "net/Refusals.h"
#include "net/TQWWW.h"
#include "player/user/TQUser.h"
#include "ui/dialogs/CommonYesNoPopup.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(TitleUI, TouchObject, m_promptLabel, m_statusObject, m_statusLabel, onClick);

void TitleUI::HandleStart() {
  LangPack::LoadLocalTable(LangPack::kTableName);
  TQUser::Instance().Scene = Scene::Title;
  TQWWW::ResetServerInstanceData();
  SoundManager::instance().PlayBgm(SoundManager::bgmSoundName::bgm_title);
  // The prompt and the status panel stay hidden until an answer or a failure calls ShowStanding.
  TouchObject->SetActive(false);
  m_statusObject->SetActive(false);
  Device::Instance().KeepScreenAwake();

  // The first question does not go on by itself: a good answer only brings up the prompt and waits
  // for a tap.
  AskStatus(false);

  AnalyticsManager::LogEvent("title_start");
  SocialService::Instance().Initialize();
  NotificationManager::Instance().Init_Notification();
  if (LangPack::langCode() == LangCode::ko && Preferences::Instance().GetInt(Config::SAVE_TERMS_KEY) != 1) {
    PopupUI::ShowPopup(PopupType::TermsPopup);
  }
}

void TitleUI::AskStatus(bool goOn) {
  m_isAsking = true;
  TQWWW::instance().SendNotLogin(Guard([this, goOn](bool ok, const JSONObject& reply) { OnStatus(ok, reply, goOn); }));
}

void TitleUI::OnStatus(bool ok, const JSONObject& reply, bool goOn) {
  m_isAsking = false;
  m_trouble.clear();
  // Reset with the reason above, so that an earlier yes does not outlive a newer refusal. Both
  // come before MayPlay, which sets the reason itself.
  valid = false;
  if (!ok) {
    m_trouble = TransferFailureText();
  } else if (const auto status = reply.GetJSONObject("result"); status && reply.GetBoolean("success")) {
    valid = MayPlay(*status);
  } else {
    m_trouble = LangPack::Get("TitleStatusRefused");
  }
  // Comes before the login, so that the panel of an earlier failure is gone while the login runs.
  ShowStanding();
  if (valid && goOn) loginServer();
}

void TitleUI::HoldBack(std::string why) {
  m_isAsking = false;
  // valid may still be true here, but onClick looks at the reason first, so the next tap asks for
  // the status again.
  m_trouble = std::move(why);
  ShowStanding();
}

void TitleUI::ShowStanding() {
  const bool isHeldBack = !m_trouble.empty();
  // The prompt also shows when the player is held back, because a tap is then the way to retry.
  TouchObject->SetActive(valid || isHeldBack);
  m_promptLabel->SetText(LangPack::Get(isHeldBack ? "TitleTouchToRetry" : "TitleTouchToStart"));
  m_statusObject->SetActive(isHeldBack);
  m_statusLabel->SetText(m_trouble);
}

// The server knows two platforms, and the desktop counts as "android".
bool TitleUI::MayPlay(const JSONObject& status) {
  const std::string lowest = status.GetString("androidEnableVersion");
  Log::Debug("The newest version is {}, the lowest allowed {}", status.GetString("androidNewVersion"), lowest);
  // The version is tested before maintenance: with a lowest of "1.2", a game at "1.1.9" hears that
  // it is outdated, even while the server is down for maintenance.
  if (!TQUtil::CheckVersion(Config::CURRENT_GAME_VERSION, lowest)) {
    const bool hasLink = !Settings::Instance().updateUrl.empty();
    m_trouble = LangPack::Format(hasLink ? "TitleStatusOutdated" : "TitleStatusOutdatedNoLink", lowest);
    showUpdatePopup(lowest);
    return false;
  }
  if (!status.GetBoolean("maintenance")) return true;
  // The panel gets this short text, while the popup carries the server's own message.
  m_trouble = LangPack::Get("TitleStatusMaintenance");
  auto notice =
      std::make_shared<CommonYesNoPopupData>(LangPack::Get("AlertTitle"), status.GetString("maintenanceMessage"), "");
  notice->isNotice = true;
  PopupUI::ShowPopup(PopupType::CommonYesNoPopup, notice);
  return false;
}

void TitleUI::showUpdatePopup(const std::string& version) {
  // Each retry passes through MayPlay again and would otherwise stack another popup on the open
  // one.
  if (m_updateAlertPopup) return;
  m_updateAlertPopup = PopupUI::ShowPopup(PopupType::UpdateAlertPopup, std::make_shared<UpdateAlertPopupData>(version));
}

void TitleUI::onClick() {
  // The tap that closes the update popup only lets the player read the title.
  if (m_updateAlertPopup) return m_updateAlertPopup->HideUI();
  // Tested before the reason, which stays set until the status reply arrives; otherwise each
  // impatient tap would send one more status request.
  if (m_isAsking) return;
  // Each failure may have passed: the server mended, maintenance over, older games let in.
  if (!m_trouble.empty()) return AskStatus(true);
  if (!valid) return;
  loginServer();
}

bool TitleUI::TakeReply(bool ok, const JSONObject& reply) {
  if (!ok) {
    HoldBack(TransferFailureText());
    return false;
  }
  if (reply.GetBoolean("success")) return true;
  // The server's own reason is preferred, and the general text fills in when the reply yields
  // none.
  HoldBack(ServerRefusalText(reply).value_or(LangPack::Get("ServerRefusedError")));
  return false;
}

void TitleUI::loginServer() {
  AnalyticsManager::LogEvent("title_end");
  // Stays set from here through the nickname request, so no tap can start a second login in
  // between.
  m_isAsking = true;
  const bool isSent = TQWWW::instance().Send(Config::URL_GUEST_LOGIN,
                                             {{"udid", Device::Instance().Identifier()}, {"devicePlatform", "android"}},
                                             Guard([this](bool ok, const JSONObject& reply) {
                                               if (TakeReply(ok, reply)) getServerNickname();
                                             }));
  // Clears m_isAsking too; without that, a login that was not sent would leave the title deaf to
  // taps.
  if (!isSent) HoldBack(TransferFailureText());
}

void TitleUI::getServerNickname() {
  const bool isSent =
      TQWWW::instance().Send(Config::URL_GET_NICKNAME, {}, Guard([this](bool ok, const JSONObject& reply) {
                               // A nickname that arrived is enough, whatever else the reply says.
                               if (ok && !TQUser::Instance().Nickname().empty()) return goGame();
                               if (!TakeReply(ok, reply)) return;
                               // The last request is done. With valid set and no reason given, a
                               // tap on the title can start the login again.
                               m_isAsking = false;
                               PopupUI::ShowPopup(PopupType::NicknamePopup, {}, goGame);
                             }));
  if (!isSent) HoldBack(TransferFailureText());
}

void TitleUI::goGame() {
  Stage::Instance().LoadScene("Game");
  TQUser::Instance().isEnterGame = true;
  TQUser::Instance().SetAccessDateTime();
}

}  // namespace torqlet
