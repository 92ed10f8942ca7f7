/*
 * Shows the floor in progress and the countdown to midnight, and leads from there to the race and
 * the other popups. Both opening the lobby and entering the race first let the league manager
 * check for a reset, so that the floor they read is up to date.
 */
#include "modes/time_attack/popups/TimeAttackEnterPopup.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/ScreenArguments.h"
#include "modes/relay/RaceEntrance.h"
#include "modes/time_attack/Floor.h"
#include "modes/time_attack/TimeAttackGameLayer.h"
#include "modes/time_attack/popups/TimeAttackRanking.h"
#include "player/garage/BuffManager.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/util/Popups.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {
namespace {

constexpr std::string_view kMenuEvent = "timeattack_menu";

}  // namespace

TQ_BIND(TimeAttackEnterPopup, m_currentStageLabel, m_resetTimerUI, onClickEnter, onClickRanking, onClickInfo,
        onClickReset, onClickEvent, onClickPvp);

void TimeAttackEnterPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("voice_begiese");
  TimeAttackLeagueManager::Instance().CheckReset();
  Refresh();
  updateResetTimerUI();

  NoteLobbyVisit(Config::SAVE_TIME_ATTACK_ENTER_KEY);
  AnalyticsManager::LogEvent(kMenuEvent);
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::Daily, kMenuEvent);
  Base::SetPopupInfo(info);
}

void TimeAttackEnterPopup::Refresh() {
  auto floor = TimeAttackLeagueManager::Instance().GetProgressFloorData();
  // With no floor in progress, the label falls back to the table's last floor.
  if (!floor) floor = TimeAttackLeagueTable::LastTimeAttackLeagueData();
  m_currentStageLabel->SetText(
      LangPack::Format("NumberOutOfHighlighted", floor->name(), Amount(TimeAttackLeagueTable::Datas().size())));
}

// The finished callback calls this method again, so when one countdown runs out at midnight the
// next begins, towards the midnight after.
void TimeAttackEnterPopup::updateResetTimerUI() {
  m_resetTimerUI->setTextType(TimerUI::TextType::HHMMSS);
  m_resetTimerUI->setFinishedCallback([this] { updateResetTimerUI(); });
  m_resetTimerUI->Follow([] { return DateTime::Today().AddDays(1); });
}

void TimeAttackEnterPopup::OfferReset() {
  // The floor in progress may have changed by the time the callback runs, so the label is drawn
  // again.
  ShowPopup(PopupType::TimeAttackTicketResetPopup, {}, Guard([this] { Refresh(); }));
}

void TimeAttackEnterPopup::onClickEnter() {
  PlayClick();
  // The lobby may have stood open across midnight since the check in SetPopupInfo.
  TimeAttackLeagueManager::Instance().CheckReset();
  // Without a floor there is nothing to race, so the reset is offered instead of the scene.
  if (!TimeAttackLeagueManager::Instance().GetProgressFloorData()) return OfferReset();
  BuffManager::Instance().SetBuffRemainTime();
  EnterRaceScene(std::string(TimeAttackGameLayer::kSceneName));
}

void TimeAttackEnterPopup::onClickRanking() {
  PlayClick();
  // The lobby only shows the board; no score is sent from here.
  ShowTimeAttackRanking(*this, false);
}

void TimeAttackEnterPopup::onClickInfo() {
  PlayClick();
  ShowFaqDetail(kTimeAttackHelpID);
}

void TimeAttackEnterPopup::onClickReset() {
  PlayClick();
  OfferReset();
}

void TimeAttackEnterPopup::onClickEvent() {
  PlayClick();
  TQUtil::ShowShopPopup(ShopTabMenu::Event, Guard([this] { Refresh(); }));
}

void TimeAttackEnterPopup::onClickPvp() {
  PlayClick();
  ShowPopup(PopupType::PvpEnterPopup);
}

}  // namespace torqlet
