/*
 * Registers pictures of matches against other players, from the entrance to results, rankings and
 * prizes. Live moments start a real match and wait for a time or for something to become visible,
 * while results are opened with prepared data and no race. Rankings come from the embedded server,
 * so rivals are added before a board is asked for. Two exhibits lose a reply on purpose, and there
 * the place where the faults begin decides which request is hit.
 */
#include "data/tables/CarTable.h"
#include "data/tables/PvpRankingRewardTable.h"
#include "framework/Config.h"
#include "modes/pvp/ranking/PvpRankingRewardPopupData.h"
#include "modes/pvp/result/PvpResultFailPopup.h"
#include "modes/pvp/result/PvpResultWinPopup.h"
#include "player/online/LeaderBoardManager.h"
#include "player/online/MessageManager.h"
#include "server/Administration.h"
#include "server/EmbeddedServer.h"
#include "tools/drive/game/PvpSteps.h"
#include "tools/drive/game/Rivals.h"
#include "tools/drive/game/ServerFaults.h"
#include "tools/drive/game/TimeAttackSteps.h"
#include "tools/gallery/Exhibit.h"
#include "tools/gallery/Wording.h"

namespace torqlet {
namespace {

void StartMatch(GameDriver& game) {
  game.SkipToMidGame();
  EnterPvp(game);
  RequestMatch(game, {12, 71, 31});
}

// Fills both cars into the caller's data, so callers give only the figures of the result. Popups
// left from entering are hidden first, and the result then stands alone.
void ShowResult(GameDriver& game, PopupType type, const std::shared_ptr<PvpResultPopupData>& data) {
  game.SkipToMidGame();
  EnterPvp(game);
  PopupUI::HideAllPopup();
  data->myCar = CarTable::GetData(33);
  data->enemyCar = CarTable::GetData(24);
  game.Open(type, data);
}

/// Names of the kinds that are hard to draw and that the server allows: twelve of the widest letters, Thai with two
/// marks on a letter, twelve Korean syllables and a quote. They lead both boards, the widest first.
const std::vector<Rival> kHardNames{{"ＷＷＷＷＷＷＷＷＷＷＷＷ", 9400, 24},
                                    {"พี่น้องที่ดี", 8800, 23},
                                    {"가나다라마바사아자차카타", 7100, 22},
                                    {"D'Arcy", 6300, 21}};

void OpenRanking(GameDriver& game, const std::vector<Rival>& rivals = {}) {
  game.SkipToMidGame();
  // These names are data and not translated text, so the check for unmarked text in the test
  // language has to be told to accept them.
  for (const Rival& rival : rivals) AllowForeignText(rival.nickname);
  AddRivals(rivals);
  game.Open(PopupType::PvpEnterPopup);
  game.Tap("PvpEnterPopup.onClickRanking");
  game.WaitForPopup(PopupType::PvpRankingPopup);
}

void OpenLeaderboards(GameDriver& game, const std::vector<Rival>& rivals = {}) {
  game.SkipToMidGame();
  for (const Rival& rival : rivals) AllowForeignText(rival.nickname);
  AddRivals(rivals);
  // The popup opens in the callback, once the boards have been answered for. The flag is ignored,
  // so it opens whether that flag is true or false.
  LeaderBoardManager::Instance().GetAllServerLeaderBoards(
      [](bool) { PopupUI::ShowPopup(PopupType::LeaderboardPopup); });
  game.WaitForPopup(PopupType::LeaderboardPopup);
}

}  // namespace

TQ_EXHIBIT(PvpOpen) {
  game.SkipToGarage();
  game.Open(PopupType::PvpOpenPopup);
}

TQ_EXHIBIT(PvpEnter) {
  game.SkipToMidGame();
  game.Open(PopupType::PvpEnterPopup);
}

TQ_EXHIBIT(PvpEnterClosed) {
  game.SkipToMidGame();
  // A fixed Sunday at 15:00 makes the closed state independent of the day on which the gallery
  // runs. The clock is set before the popup opens, so that the popup meets that time.
  game.DeviceClock().Set(DateTime(2026, 1, 11, 15));
  game.Open(PopupType::PvpEnterPopup);
}

TQ_EXHIBIT(PvpStart) {
  game.SkipToMidGame();
  GiveRareCar(21);
  EnterPvp(game);
  // Two cars, where a match is requested with three, so the deck is shown partly filled.
  PickCars(game, {12, 31});
  game.Wait(0.3);
}

TQ_EXHIBIT(PvpStartRefused) {
  game.SkipToMidGame();
  EnterPvp(game);
  // Begins after EnterPvp, so that entering still succeeds, and is narrowed to the start request.
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Refusing;
  faults.Affect(Config::URL_PVP_START);
  RequestMatch(game, {12, 71, 31});
  game.Wait(0.5);
}

TQ_EXHIBIT(PvpVersus) {
  StartMatch(game);
  game.Wait(1);
}

TQ_EXHIBIT(PvpLights) {
  StartMatch(game);
  game.Wait(3.6);
}

TQ_EXHIBIT(PvpRace) {
  StartMatch(game);
  // Waits for the lap label and not for a fixed time, since the race comes after the versus screen
  // and the lights. The 60 ends the wait if the label never shows.
  game.WaitUntil([&] { return game.IsVisible("PvpLapEffectManager.m_lapLabel"); }, 60);
  game.Wait(0.5);
}

TQ_EXHIBIT(PvpWin) {
  ShowResult(game, PopupType::PvpResultWinPopup, std::make_shared<PvpResultWinPopupData>(48.25f, 1000, 1100, 1));
}

TQ_EXHIBIT(PvpWinStreak) {
  ShowResult(game, PopupType::PvpResultWinPopup, std::make_shared<PvpResultWinPopupData>(61.25f, 1200, 1300, 3));
}

TQ_EXHIBIT(PvpLoss) {
  ShowResult(game, PopupType::PvpResultFailPopup, std::make_shared<PvpResultFailPopupData>(1000, 950));
}

TQ_EXHIBIT(PvpLossAtTheBottom) {
  ShowResult(game, PopupType::PvpResultFailPopup, std::make_shared<PvpResultFailPopupData>(30, 0));
}

TQ_EXHIBIT(PvpRanking) {
  OpenRanking(game);
}

TQ_EXHIBIT(PvpRankingHardNames) {
  OpenRanking(game, kHardNames);
}

TQ_EXHIBIT(PvpRankedDeck) {
  OpenRanking(game);
  game.Tap("PvpRankingCell#1");
  game.WaitForPopup(PopupType::PvpUserInfoPopup);
}

TQ_EXHIBIT(PvpPrizes) {
  game.SkipToGarage();
  game.Open(PopupType::PvpRankingRewardInfoPopup);
}

TQ_EXHIBIT(PvpWeeklyReward) {
  game.SkipToGarage();
  game.Open(PopupType::PvpRankingRewardPopup,
            std::make_shared<PvpRankingRewardPopupData>(PvpRankingRewardTable::GetData(1, 1)));
  game.Wait(0.6);
}

// The server counted the race, and its reply was lost: the result waits to be sent again.
TQ_EXHIBIT(PvpResultKept) {
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  // Only the result request loses its reply, so the match can start and be raced as usual although
  // the faults stand from the beginning.
  faults.Affect(Config::URL_PVP_RESULT);
  StartMatch(game);
  // Both are required: an alert could come up earlier, before the game is back at the start popup.
  // The limit is higher than for the other waits because a whole race has to finish.
  game.WaitUntil([&] { return game.Alert().has_value() && game.IsVisible("PvpStartPopup"); }, 90);
  game.Wait(0.3);
}

// The prize was claimed, and the reply was lost: it is paid when the claim is sent again.
TQ_EXHIBIT(PvpWeeklyRewardKept) {
  game.SkipToMidGame();
  AllowForeignText("1300");
  Runtime::Get<server::EmbeddedServer>().Admin().SendMailToAll({"1300", {server::ItemType::WeeklyRank, 2, 10}});
  MessageManager::Instance().GetMessages({});
  // Gives the mail's reply time to arrive. The faults begin only afterwards, or the prize itself
  // would never reach the player.
  game.Wait(0.2);
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  // Opened without data, unlike PvpWeeklyReward, which passes a table row: here the prize comes
  // from the mail just fetched.
  game.Open(PopupType::PvpRankingRewardPopup);
  game.Wait(0.6);
}

TQ_EXHIBIT(Leaderboards) {
  OpenLeaderboards(game);
}

TQ_EXHIBIT(LeaderboardRanking) {
  OpenLeaderboards(game);
  game.Tap("LeaderboardCell#4");
  game.WaitForPopup(PopupType::LeaderBoardRankingPopup);
}

TQ_EXHIBIT(LeaderboardPlayTime) {
  OpenLeaderboards(game);
  // 3 * 3600 + 754 is 11554 seconds, or 3:12:34. The time passes after the boards were fetched and
  // before the cell is tapped.
  game.DeviceClock().AdvanceSeconds(3 * 3600 + 754);
  game.Tap("LeaderboardCell#1");
  game.WaitForPopup(PopupType::LeaderBoardRankingPopup);
}

TQ_EXHIBIT(LeaderboardsHardNames) {
  OpenLeaderboards(game, kHardNames);
}

TQ_EXHIBIT(LeaderboardRankingHardNames) {
  OpenLeaderboards(game, kHardNames);
  game.Tap("LeaderboardCell");
  game.WaitForPopup(PopupType::LeaderBoardRankingPopup);
}

}  // namespace torqlet
