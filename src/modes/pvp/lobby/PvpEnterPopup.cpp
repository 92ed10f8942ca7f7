/*
 * Shows whether PvP is open and leads the player into it, to the ranking, the help or the shop.
 * The hour is checked twice: once on opening, to choose between the two displays, and again on the
 * click, because the popup may have stayed open into the closed hour.
 */
#include "modes/pvp/lobby/PvpEnterPopup.h"

#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "game/widgets/ScreenArguments.h"
#include "modes/pvp/PvpManager.h"
#include "modes/pvp/PvpRequests.h"
#include "modes/pvp/PvpWeek.h"
#include "modes/relay/RaceEntrance.h"
#include "player/online/MessageManager.h"
#include "player/util/Popups.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr int kPvpHelpId = 22;

/// The scene starts by showing the score, and the weekly reward if the mailbox holds one.
void JoinPvp() {
  // The requests run one after the other, so both replies are in before the scene starts. Their
  // success is ignored: a failed one does not keep the player out.
  TQUtil::GetUserInfo(
      [](bool) { MessageManager::Instance().GetMessages([](bool) { EnterRaceScene("PvpGameLayer"); }); });
}

}  // namespace

TQ_BIND(PvpEnterPopup, m_resetObject, m_checkServerObject, onClickEnter, onClickInfo, onClickRanking, onClickShop);

void PvpEnterPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("grandprix_popup");
  NoteLobbyVisit(Config::SAVE_PVP_ENTER_KEY);
  Refresh();
  // No alert here, since the popup itself shows that PvP is closed.
  TQUtil::ValidPvpTime(false, Guard([this](bool isOpen) {
                         m_resetObject->SetActive(isOpen);
                         m_checkServerObject->SetActive(!isOpen);
                         // This popup shows the score too.
                         TQUtil::GetUserInfo({});
                       }));
  Base::SetPopupInfo(info);
}

void PvpEnterPopup::onClickEnter() {
  PlayClick();
  // The callback uses nothing of the popup, so it needs no Guard.
  TQUtil::ValidPvpTime(true, [](bool isOpen) {
    if (isOpen) JoinPvp();
  });
}

void PvpEnterPopup::onClickInfo() {
  PlayClick();
  ShowFaqDetail(kPvpHelpId);
}

void PvpEnterPopup::onClickRanking() {
  PlayClick();
  TQUtil::ShowPvpRankingPopup();
}

void PvpEnterPopup::onClickShop() {
  PlayClick();
  TQUtil::ShowShopPopup(ShopTabMenu::Gem);
}

}  // namespace torqlet
