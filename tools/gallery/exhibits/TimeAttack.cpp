/*
 * Registers pictures of the time attack, from its lobby and deck through the run to the results.
 * ReachFloor prepares cars and progress, and StartRun builds on it to begin a real run. The result
 * popups are given computed times instead, so they need no run. Waits on something visible are
 * used where the moment depends on how the race goes.
 */
#include "data/records/Wealth.h"
#include "framework/Config.h"
#include "modes/time_attack/popups/TimeAttackResultFailPopup.h"
#include "modes/time_attack/popups/TimeAttackResultSuccessPopup.h"
#include "tools/drive/game/TimeAttackSteps.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

/// On that floor, with two cars resting after the floor below.
void ReachFloor(GameDriver& game, int floorID) {
  game.SkipToMidGame();
  for (const int kind : {11, 31, 41, 22, 32, 13, 33}) GiveRareCar(kind);
  // Cars must be owned before they can finish a floor, so this follows the gifts. For floor 15 it
  // completes floor 14 with 11 and 22, which then rest; the decks picked later use other cars. The
  // floor must be at least 2 for one to lie below it.
  CompleteFloor(floorID - 1, {11, 22});
  EnterTimeAttack(game);
}

void StartRun(GameDriver& game, int floorID) {
  ReachFloor(game, floorID);
  PickCars(game, {41, 32, 33});
  game.Tap("TimeAttackStartPopup.onClickStart");
}

void ShowPodium(GameDriver& game, int floorID, int grade) {
  const auto floor = TimeAttackLeagueTable::GetData(floorID);
  // Just inside the goal of the grade, so that time and grade agree: a goal of 60 seconds gives
  // 59.25.
  const float seconds = floor->GetGoalTimeSec(grade) - 0.75f;
  game.Open(PopupType::TimeAttackResultSuccessPopup,
            std::make_shared<TimeAttackResultSuccessPopupData>(floor, grade, seconds));
  game.Wait(1.3);
}

}  // namespace

TQ_EXHIBIT(TimeAttackLobby) {
  game.SkipToMidGame();
  CompleteFloor(3);
  game.Open(PopupType::TimeAttackEnterPopup);
}

TQ_EXHIBIT(TimeAttackReset) {
  game.SkipToMidGame();
  game.Open(PopupType::TimeAttackTicketResetPopup);
}

TQ_EXHIBIT(TimeAttackDeck) {
  ReachFloor(game, 15);
  PickCars(game, {41, 32});
  game.Wait(0.3);
}

TQ_EXHIBIT(TimeAttackWithoutCarsOrTicket) {
  game.SkipToGarage();
  // The garage start has not opened this mode, so its key is set by hand. The ticket is then
  // spent, which leaves neither cars nor a ticket for the popup.
  Preferences::Instance().SetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY, 1);
  Wealth::Instance().UseTimeAttackTicket(1);
  EnterTimeAttack(game);
}

TQ_EXHIBIT(TimeAttackTrackPreview) {
  ReachFloor(game, 3);
  game.Tap("TimeAttackStartPopup.onClickTrackInfo");
  game.Wait(0.3);
}

TQ_EXHIBIT(TimeAttackLights) {
  StartRun(game, 3);
  game.Wait(1.9);
}

TQ_EXHIBIT(TimeAttackRun) {
  StartRun(game, 2);
  game.Wait(14);
}

TQ_EXHIBIT(TimeAttackFinalLap) {
  StartRun(game, 6);
  game.WaitUntil([&] { return game.IsVisible("TimeAttackGameUI.m_finalLapBanner"); }, 60);
  game.Wait(0.5);
}

TQ_EXHIBIT(TimeAttackFinish) {
  StartRun(game, 4);
  // The finish depends on the race, so the flag is awaited, with 60 as the limit, and then caught
  // 0.55 seconds in.
  game.WaitUntil([&] { return game.IsVisible("FlagUI"); }, 60);
  game.Wait(0.55);
}

TQ_EXHIBIT(TimeAttackPodium) {
  game.SkipToGarage();
  ShowPodium(game, 1, 2);
}

TQ_EXHIBIT(TimeAttackAllClear) {
  game.SkipToGarage();
  ShowPodium(game, TimeAttackLeagueTable::LastTimeAttackLeagueData()->id, 0);
}

TQ_EXHIBIT(TimeAttackTooSlow) {
  game.SkipToGarage();
  const auto floor = TimeAttackLeagueTable::GetData(1);
  game.Open(PopupType::TimeAttackResultFailPopup,
            std::make_shared<TimeAttackResultFailPopupData>(floor, floor->GetGoalTimeSec(0) + 1.25f));
  game.Wait(1);
}

}  // namespace torqlet
