/*
 * Plays a sitting as a list of habits in order of priority. Each turn starts from a clear garage,
 * and the first habit that is due and finds something to do takes the whole turn, so one further
 * down gets its chance when those above it rest or decline. The journal's clock of play time
 * drives both the due times and the end of the sitting. A habit that fails is noted as a mishap
 * and put off for a while, and the sitting goes on.
 */
#include "tools/pacing/Bot.h"

#include <fmt/format.h>

#include "tools/pacing/Garage.h"
#include "tools/pacing/Journal.h"
#include "tools/pacing/Offers.h"
#include "tools/pacing/Races.h"
#include "tools/pacing/Upgrades.h"

namespace torqlet::pacing {
namespace {

constexpr double kMinute = 60;
constexpr double kIdleSeconds = 2;

}  // namespace

// Due times are measured on the journal's clock, which runs on across sittings. After a first
// sitting of 180 minutes, a habit due at 15 minutes is looked into at once in the next one. Rests
// are not carried over, since each bot builds its list anew.
Bot::Bot(GameDriver& game, Journal& journal, Outing outing) : m_hands(game), m_journal(journal) {
  // A race that is not part of this outing always declines, so its place in the list costs no
  // turn.
  const auto goOut = [&journal, outing](Outing kind, auto race) {
    return [&journal, race, isPlanned = outing == kind || outing == Outing::Both](Hands& hands) {
      return isPlanned && race(hands, journal);
    };
  };
  // A new player has eyes only for the garage at first, and finds the other screens one by one.
  m_habits = {
      {ClaimQuest},
      {DoGarageQuest},
      {BuyQuestUpgrade},
      {FillTrack},
      {WatchSpeedUp, 0, 2 * kMinute},
      {WatchSponsor, 0, 3 * kMinute},
      {WatchDrone},
      {ChooseTrack, kMinute},
      {goOut(Outing::TimeAttack, ClimbFloors), 30 * kMinute},
      {goOut(Outing::Pvp, RacePvp), 60 * kMinute},
      {BuyUpgrades, 4 * kMinute, 5 * kMinute},
      {ClaimAchievements, 10 * kMinute, 6 * kMinute},
      {ClaimCollection, 15 * kMinute, 8 * kMinute},
      {VisitShop, 15 * kMinute, 10 * kMinute},
      {DrawSpecialCar},
      {WatchQuickMerge},
      {OpenBox},
      {MergePair},
      {CallBackWorstCar},
      {MakeRoom},
      {BuySuperRareBox},
      {[](Hands& hands) { return BuyCars(hands, GoldToSave()); }},
  };
  EnterGarage();
}

// Neither the intro nor the nickname popup has to appear, so each is dealt with only when it is
// found.
void Bot::EnterGarage() {
  GameDriver& game = m_hands.game;
  game.WaitUntil([&game] { return game.SceneName() == "Intro" || game.SceneName() == "Title"; });
  if (game.SceneName() == "Intro") {
    game.WaitForScene("Intro");
    m_hands.Tap("IntroUI.onClickSkip");
  }
  game.WaitForScene("Title");
  game.Wait(kIdleSeconds);
  m_hands.Tap("TitleUI.onClick");
  if (game.IsVisible("NicknamePopup")) {
    game.Type("Pacemaker");
    m_hands.Tap("NicknamePopup.onClick");
  }
  game.WaitForScene("Game");
}

void Bot::Play(double seconds) {
  m_journal.BeginSitting();
  // The end is fixed once and checked between turns. With 10800 seconds played and 900 asked for,
  // the last turn is the one that starts before 11700, however long it takes.
  for (const double end = m_journal.PlaySeconds() + seconds; m_journal.PlaySeconds() < end;) {
    m_hands.ReturnToGarage();
    m_journal.Observe();
    TakeTurn();
  }
  m_hands.ReturnToGarage();
  m_journal.Observe();
  m_journal.EndSitting();
  for (const std::string& problem : m_hands.game.Problems()) m_journal.problems.insert(problem);
}

void Bot::TakeTurn() {
  for (Habit& habit : m_habits) {
    if (m_journal.PlaySeconds() < habit.dueSeconds) continue;
    try {
      // A habit that declines keeps its due time, and is asked again on the next turn.
      if (!habit.act(m_hands)) continue;
      habit.dueSeconds = m_journal.PlaySeconds() + habit.restSeconds;
    } catch (const DriveError& error) {
      // As when a level-up opens under the finger.
      m_journal.NoteMishap(fmt::format("{} [{}]", error.what(), fmt::join(m_hands.game.Popups(), ", ")));
      // Even a habit without a rest is left alone for 2 seconds after a failure, which gives those
      // below it a chance. A long rest is cut to a minute, so one of 5 minutes is tried again
      // after 60 seconds.
      habit.dueSeconds = m_journal.PlaySeconds() + std::clamp(habit.restSeconds, kIdleSeconds, kMinute);
    }
    return;
  }
  m_hands.game.Wait(kIdleSeconds);
}

}  // namespace torqlet::pacing
