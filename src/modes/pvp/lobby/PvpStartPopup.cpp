#include "modes/pvp/lobby/PvpStartPopup.h"

#include "app/SceneTransitionManager.h"
#include "data/records/Car.h"
#include "data/records/PvpUser.h"
#include "data/records/Wealth.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/BuffThumbnailUI.h"
#include "modes/deck/Deck.h"
#include "modes/deck/SelectMinicarUI.h"
#include "modes/pvp/PvpInfo.h"
#include "modes/pvp/PvpManager.h"
#include "modes/pvp/PvpRequests.h"
#include "modes/pvp/PvpWeek.h"
#include "modes/pvp/lobby/PvpStartInventoryCell.h"
#include "modes/relay/RaceEntrance.h"
#include "net/Refusals.h"
#include "net/TQWWW.h"
#include "player/garage/BuffManager.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

void Warn(std::string_view key) {
  AlertManager::Show(AlertType::Warning, LangPack::Get(key));
}

bool FillsEveryLeg(const CarDeck& deck) {
  return std::ssize(deck) == kDeckSize && deck.begin()->first == 0 && deck.rbegin()->first == kDeckSize - 1;
}

/// A watched video's worth, when it paid for no match.
void GiveBackVideo() {
  Wealth::Instance().AddPvpTicket(1);
}

}  // namespace

TQ_BIND(PvpStartPopup, m_selectMinicarUI, m_startButton, onClickStart, onClickBack, onClickRewardInfo);

void PvpStartPopup::SetPopupInfo(const PopupInfo& info) {
  m_selectMinicarUI->Init(Config::PVP_GOALS);
  m_selectMinicarUI->OnChangeDeckCar = [this](int, const auto& car, const auto& previous) {
    CoverOtherCarsOfRacer(previous, false);
    CoverOtherCarsOfRacer(car, true);
  };
  if (auto* strip = BuffThumbnailUI::Find()) strip->Clear();
  Wealth::Instance().ChangePvpTicket.Connect(*this, [this] { Refresh(); });
  Refresh();
  Base::SetPopupInfo(info);
}

void PvpStartPopup::Refresh() {
  m_startButton->SetEnabled(Wealth::Instance().ValidPvpTicket());
}

void PvpStartPopup::CoverOtherCarsOfRacer(const std::shared_ptr<Car>& car, bool covered) {
  if (!car) return;
  for (auto* each : m_selectMinicarUI->GetInventoryCells(car->Data->TeamID - 1, car->Data->CharacterID)) {
    auto* cell = dynamic_cast<PvpStartInventoryCell*>(each);
    if (cell && cell->Car() != car) cell->SetCoverVisible(covered);
  }
}

void PvpStartPopup::onClickStart() {
  PlayClick();
  if (m_selectMinicarUI->GetValidCount() < kDeckSize) return Warn("AlertWarningLackDeckCar");
  TQUtil::ValidPvpTime(true, Guard([this](bool isOpen) {
                         if (isOpen) UploadDeck();
                       }));
}

void PvpStartPopup::UploadDeck() {
  const std::string deck = TQUtil::CreatePvpInfoB(m_selectMinicarUI->GetSelectDecks(), &BuffManager::Instance(),
                                                  m_selectMinicarUI->TeamBuff().get());
  TQUtil::SetPvpInfo(deck, Guard([this](bool ok) { ok ? FindOpponent() : Warn("ServerConnectFail"); }));
}

void PvpStartPopup::FindOpponent() {
  const auto onFound = [this](bool isFound, const std::shared_ptr<PvpUser>& opponent) {
    if (!isFound || !FillsEveryLeg(opponent->GetDeck())) return Warn("PvpFindEnemyFailDesc");
    // A ticket is spent once the server has started the match; a video can only be watched first.
    if (Wealth::Instance().ValidPvpTicket()) return StartMatch(opponent, false);
    PayForRace(RaceMode::Pvp, GuardOr([this, opponent] { StartMatch(opponent, true); }, GiveBackVideo));
  };
  TQUtil::PvpFindEnemy(PvpManager::PVP_SCORE(), true, Guard(onFound));
}

void PvpStartPopup::StartMatch(const std::shared_ptr<PvpUser>& opponent, bool isVideoWatched) {
  // Without a match the video's worth is given back as a ticket, also when the popup is closing or has gone meanwhile.
  const auto giveBack = [isVideoWatched] {
    if (isVideoWatched) GiveBackVideo();
  };
  auto start = GuardOr(
      [this, opponent, isVideoWatched, giveBack] {
        if (IsClosing()) return giveBack();
        if (!isVideoWatched && !Wealth::Instance().UsePvpTicket(1)) return Warn("AlertWarningLackPvpTicket");
        if (OnStart) OnStart(m_selectMinicarUI->GetSelectDecks(), *opponent);
        OnClickOK();
      },
      giveBack);
  auto onReply = [giveBack, start](bool ok, const JSONObject& reply) mutable {
    const auto result = TQWWW::ResultOf(reply);
    if (result && result->GetInt("ok") == 1) return start();
    giveBack();
    // A transfer that failed has its own alert.
    if (ok) {
      AlertManager::Show(AlertType::Warning, ServerRefusalText(reply).value_or(LangPack::Get("PvpStartFailDesc")));
    }
  };
  // The server counts a result against the match started last, so one that waits goes first.
  TQUtil::SettleKeptPvpResults(GuardOr(
      [giveBack, onReply](const std::optional<TQUtil::PvpUncounted>& waiting) {
        if (waiting) {
          giveBack();
          return TQWWW::instance().WarnInstead(*waiting);
        }
        if (!TQWWW::instance().Send(Config::URL_PVP_START, {}, onReply)) giveBack();
      },
      giveBack));
}

void PvpStartPopup::onClickBack() {
  PlayClick();
  SceneTransitionManager::TransitionGameScene();
}

void PvpStartPopup::OnBackKey() {
  // Merely closing would leave the player in an empty scene. While it closes, the match is already paid for.
  if (!IsClosing()) SceneTransitionManager::TransitionGameScene();
}

void PvpStartPopup::onClickRewardInfo() {
  PlayClick();
  ShowPopup(PopupType::PvpRankingRewardInfoPopup);
}

}  // namespace torqlet
