#include "tools/endure/Errands.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/tables/CarBoxTable.h"
#include "data/tables/CarTable.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/Config.h"
#include "game/hud/GameUI.h"
#include "modes/deck/Deck.h"
#include "modes/deck/SelectMinicarInventoryCell.h"
#include "player/online/GiftClaims.h"
#include "player/online/MessageManager.h"
#include "server/EmbeddedServer.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

constexpr double kSettleSeconds = 0.4;
constexpr double kLongestRaceSeconds = 200;

/// Mostly a server that commits what it is asked and loses the reply.
void Unsettle(ServerFaults& server, Dice& dice) {
  using enum ServerFaults::Mode;
  constexpr ServerFaults::Mode kModes[] = {Working, Working, Mute, Mute, Mute, Resent, Resent, Refusing, Down};
  server.mode = dice.Pick(kModes);
}

void TapInTurn(GameDriver& game, std::initializer_list<std::string_view> buttons) {
  for (const std::string_view button : buttons) {
    game.Tap(button);
    game.WaitUntil([&] { return !game.IsBusy() && Input::Instance().IsTouchEnabled(); });
    game.Wait(kSettleSeconds);
  }
}

void FromMenu(GameDriver& game, std::initializer_list<std::string_view> buttons) {
  if (!GameUI::Find()->IsDropDownMenuOpen()) TapInTurn(game, {"GameUI.onClickDropDown"});
  TapInTurn(game, buttons);
}

/// Takes the first car of each team, beginning with any, which fills the deck if enough of them may race.
void FillDeck(GameDriver& game, Dice& dice) {
  const std::size_t first = dice.Below(kDeckSize);
  for (std::size_t i = 0; !PopupUI::popupStack().empty(); ++i) {
    auto* tabs = PopupUI::popupStack().back()->Object().GetInChildren<znToggleButtonsB>();
    if (!tabs || i >= tabs->Buttons().size()) return;
    game.Tap(tabs->Buttons()[(first + i) % tabs->Buttons().size()]->Object());
    if (game.IsVisible("SelectMinicarInventoryCell")) game.Tap("SelectMinicarInventoryCell");
  }
}

/// Otherwise the race is left to random play, which seldom lasts to its result.
void MaybeSeeRaceOut(GameDriver& game, Dice& dice) {
  if (dice.OneIn(2) && game.Popups().empty())
    game.WaitUntil([&] { return !game.Popups().empty(); }, kLongestRaceSeconds);
}

void TimeAttack(GameDriver& game, ServerFaults&, Dice& dice) {
  FromMenu(game, {"GameUI.onClickTimeAttack", "TimeAttackEnterPopup.onClickEnter"});
  game.WaitForPopup(PopupType::TimeAttackStartPopup, 2);
  FillDeck(game, dice);
  TapInTurn(game, {"TimeAttackStartPopup.m_startButton"});
  MaybeSeeRaceOut(game, dice);
}

bool IsPvpStart(const HttpRequest& request) {
  return request.url.ends_with(Config::URL_PVP_START);
}

bool IsPvpResult(const HttpRequest& request) {
  return request.url.ends_with(Config::URL_PVP_RESULT);
}

/// Taps start in the lobby. The opponent is found, and then the start may fail; and then the result may be counted
/// with its reply lost, or arrive twice.
void StartPvp(GameDriver& game, ServerFaults& server, Dice& dice) {
  server.affects = IsPvpStart;
  Unsettle(server, dice);
  TapInTurn(game, {"PvpStartPopup.onClickStart"});
  server.affects = IsPvpResult;
  Unsettle(server, dice);
  game.Wait(kSettleSeconds);
}

void EnterPvpLobby(GameDriver& game, Dice& dice) {
  FromMenu(game, {"GameUI.onClickTimeAttack", "TimeAttackEnterPopup.onClickPvp", "PvpEnterPopup.onClickEnter"});
  game.WaitForPopup(PopupType::PvpStartPopup, 2);
  FillDeck(game, dice);
}

bool IsPvpResultKept() {
  return std::ranges::any_of(GiftClaims::Instance().Pending(),
                             [](const JSONObject& claim) { return claim.GetString("path") == Config::URL_PVP_RESULT; });
}

/// Back in the lobby with a result kept, from this race or an earlier one, starts again: with the server back, or
/// with the start, or the start and the kept result, still meeting a server that may fail.
void RaceAgainFromLobby(GameDriver& game, ServerFaults& server, Dice& dice) {
  if (!IsPvpResultKept() || game.Popups() != std::vector<std::string>{"PvpStartPopup"}) return;
  Log::Debug("In the PvP lobby with a result kept");
  server.mode = ServerFaults::Mode::Working;
  game.WaitUntil([&] { return !game.IsBusy() && Input::Instance().IsTouchEnabled(); });
  game.Wait(kSettleSeconds);
  FillDeck(game, dice);
  if (dice.OneIn(2)) {
    StartPvp(game, server, dice);
  } else {
    server.affects = [](const HttpRequest& request) { return IsPvpStart(request) || IsPvpResult(request); };
    Unsettle(server, dice);
    TapInTurn(game, {"PvpStartPopup.onClickStart"});
  }
  MaybeSeeRaceOut(game, dice);
}

/// Races to the end with a server that keeps the result from being counted, or loses the reply that counted it, and
/// so is back in the lobby with the result kept.
void RaceWithResultKept(GameDriver& game, ServerFaults& server, Dice& dice) {
  server.affects = IsPvpStart;
  server.mode = dice.OneIn(4) ? ServerFaults::Mode::Resent : ServerFaults::Mode::Working;
  TapInTurn(game, {"PvpStartPopup.onClickStart"});
  if (!game.Popups().empty()) return;
  using enum ServerFaults::Mode;
  constexpr ServerFaults::Mode kKeeping[] = {Mute, Down, Refusing};
  server.affects = IsPvpResult;
  server.mode = dice.Pick(kKeeping);
  game.WaitUntil([&] { return !game.Popups().empty(); }, kLongestRaceSeconds);
}

void Pvp(GameDriver& game, ServerFaults& server, Dice& dice) {
  EnterPvpLobby(game, dice);
  if (dice.OneIn(2)) {
    RaceWithResultKept(game, server, dice);
  } else {
    StartPvp(game, server, dice);
    MaybeSeeRaceOut(game, dice);
  }
  RaceAgainFromLobby(game, server, dice);
}

void PvpRanking(GameDriver& game, ServerFaults&, Dice&) {
  FromMenu(game, {"GameUI.onClickTimeAttack", "TimeAttackEnterPopup.onClickPvp", "PvpEnterPopup.onClickRanking",
                  "PvpRankingCell#1"});
}

void Leaderboards(GameDriver& game, ServerFaults&, Dice&) {
  FromMenu(game, {"GameUI.onClickLeaderboard", "LeaderboardCell"});
}

/// Something to give away, of any kind.
server::Item AnyGift(Dice& dice) {
  using enum server::ItemType;
  const server::Item gifts[] = {{Gold, 0, 50000},
                                {Diamond, 0, 500},
                                {Gem, 0, 100},
                                {TeamBadge, 1, 100},
                                {GarageSlot, 0, 1},
                                {TrackSlot, 1, 1},
                                {TimeAttackTicket, 0, 3},
                                {Car, dice.Pick(CarTable::Datas())->id, 2},
                                {CarBox, dice.Pick(CarBoxTable::Datas())->id, 3}};
  return dice.Pick(gifts);
}

void OpenMailbox(GameDriver& game) {
  // Or the mailbox shows what it fetched a moment ago.
  game.DeviceClock().AdvanceSeconds(MessageManager::RELOAD_INTERVAL_SEC + 1);
  TapInTurn(game, {"GameUI.onClickMessage"});
}

/// Claims the first message, with a server that may commit the claim and lose its reply.
void Mail(GameDriver& game, ServerFaults& server, Dice& dice) {
  Runtime::Get<server::EmbeddedServer>().Admin().SendMailToAll({"A gift", AnyGift(dice)});
  OpenMailbox(game);
  Unsettle(server, dice);
  TapInTurn(game, {"MessageCell.onClick"});
}

void Coupon(GameDriver& game, ServerFaults& server, Dice& dice) {
  const std::string code = fmt::format("PIT{}", dice.Range(0, 1 << 30));
  Runtime::Get<server::EmbeddedServer>().Admin().AddCoupon(code, {AnyGift(dice)});
  OpenMailbox(game);
  TapInTurn(game, {"MessagePopup.onClickCoupon"});
  game.Type(code);
  Unsettle(server, dice);
  TapInTurn(game, {"CouponPopup.onClick"});
}

void BackUp(GameDriver& game, ServerFaults&, Dice&) {
  FromMenu(game, {"GameUI.onClickSetting", "SettingPopup.onClickSaveData", "CommonYesNoPopup.OnClickOK"});
}

void Restore(GameDriver& game, ServerFaults&, Dice&) {
  FromMenu(game, {"GameUI.onClickSetting", "SettingPopup.onClickLoadData", "CommonYesNoPopup.OnClickOK"});
}

void Visit(GameDriver& game, ServerFaults&, Dice& dice) {
  constexpr std::string_view kDoors[] = {"GameUI.onClickTimeAttack", "GameUI.onClickSetting", "GameUI.onClickCarGuide",
                                         "GameUI.onClickUpgrade"};
  FromMenu(game, {dice.Pick(kDoors)});
}

void DeveloperPanel(GameDriver& game, ServerFaults&, Dice&) {
  FromMenu(game, {"GameUI.onClickCheat"});
}

struct Errand {
  std::string_view name;
  void (*run)(GameDriver&, ServerFaults&, Dice&);
};

constexpr Errand kErrands[] = {{"time attack", TimeAttack},
                               {"PvP", Pvp},
                               {"PvP ranking", PvpRanking},
                               {"leaderboards", Leaderboards},
                               {"mail", Mail},
                               {"coupon", Coupon},
                               {"backup", BackUp},
                               {"restore", Restore},
                               {"visit", Visit},
                               {"developer panel", DeveloperPanel}};

}  // namespace

std::string_view RunErrand(GameDriver& game, ServerFaults& server, Dice& dice) {
  const Errand errand = dice.Pick(kErrands);
  try {
    errand.run(game, server, dice);
  } catch (const DriveError& refusal) {
    Log::Debug("The errand '{}' ends early: {}", errand.name, refusal.what());
  }
  return errand.name;
}

}  // namespace torqlet
