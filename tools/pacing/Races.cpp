/*
 * Takes the bot from the garage through the lobby into a race scene, and plays relay races there
 * until the outing is over. Decks come from one list of the pickable cars, sorted by estimated lap
 * time, and both modes run them through the same picking, starting and waiting steps. Each result
 * goes to the Journal while its popup is still on top. An outing ends inside the race scene, so
 * the way back to the garage is left to the caller.
 */
#include "tools/pacing/Races.h"

#include "data/records/Wealth.h"
#include "data/tables/TeamTable.h"
#include "framework/Config.h"
#include "modes/deck/Deck.h"
#include "modes/deck/SelectMinicarInventoryCell.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "tools/pacing/Holdings.h"
#include "tools/pacing/Journal.h"

namespace torqlet::pacing {
namespace {

constexpr int kMatchesPerOuting = 5;
constexpr double kLongestRaceSeconds = 120, kLookAtResultSeconds = 3;

/// In proportion to the time of a lap.
float Slowness(const CarPtr& car) {
  // Gear shortens only the first term and cornering only the second. Speed 1 with neither gives 1
  // + 2 = 3, and cornering 1 brings that down to 1 + 1 = 2. Speed must be above zero.
  return 1 / (car->Speed() + car->Gear()) + 2 / (car->Speed() * (1 + car->Cornering()));
}

/// What the deck picker lists, fastest first.
Cars Contenders() {
  Cars cars;
  for (const auto& team : TeamTable::Datas()) std::ranges::copy(PickableCars(team->id), std::back_inserter(cars));
  // The stable sort keeps equally fast cars in table order, so repeated calls agree on the decks.
  std::ranges::stable_sort(cars, {}, Slowness);
  return cars;
}

Cars RestedContenders() {
  auto& league = TimeAttackLeagueManager::Instance();
  Cars cars = Contenders();
  std::erase_if(cars, [&league](const CarPtr& car) { return !league.ValidCar(car->Data->id); });
  return cars;
}

Cars PvpDeck() {
  std::set<int> racers;
  Cars cars = Contenders();
  // The list is fastest first, so the car kept for each CharacterID is that racer's fastest.
  std::erase_if(cars, [&racers](const CarPtr& car) { return !racers.insert(car->Data->CharacterID).second; });
  // With fewer racers than places this would add empty pointers, which is why RacePvp counts the
  // racers before it sets out.
  cars.resize(kDeckSize);
  return cars;
}

void Pick(Hands& hands, const Car& car) {
  hands.SelectTab(TopPopup()->Object(), car.Data->TeamID - 1);
  const auto cells = VisibleComponents(SelectMinicarInventoryCell::StaticType());
  // Cars are matched by their table row, so of several cars of one kind any will do.
  const auto cell = std::ranges::find(
      cells, car.Data, [](Component* each) { return static_cast<SelectMinicarInventoryCell*>(each)->Car()->Data; });
  const std::string selector = fmt::format("SelectMinicarInventoryCell#{}", cell - cells.begin());
  hands.game.Reveal(selector);
  hands.Tap(selector);
}

/// Races the deck, which comes fastest first, and gives the kind of the result popup.
PopupType Race(Hands& hands, std::span<const CarPtr> deck, std::string_view startButton, bool hasTicket) {
  // The last leg is the longest.
  for (auto car = deck.rbegin(); car != deck.rend(); ++car) Pick(hands, **car);
  // Holding the start popup lets the wait below tell the result popup from the one that was
  // already open. Without it, the wait could end before the race had begun.
  const Ref<PopupUI> picker = TopPopup();
  hasTicket ? hands.Tap(startButton) : hands.Watch(startButton);
  hands.game.WaitUntil([&] { return !picker && TopPopup() && !hands.game.IsBusy(); }, kLongestRaceSeconds);
  hands.game.Wait(kLookAtResultSeconds);
  return TopPopup()->popupType();
}

bool IsLobbyOpen() {
  return Preferences::Instance().GetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY) != 0;
}

void OpenLobby(Hands& hands) {
  hands.OpenFromMenu("GameUI.onClickTimeAttack", PopupType::TimeAttackEnterPopup);
}

void EnterScene(Hands& hands, std::string_view button, std::string_view scene) {
  hands.Tap(button);
  hands.game.WaitForScene(scene);
}

}  // namespace

bool ClimbFloors(Hands& hands, Journal& journal) {
  auto& league = TimeAttackLeagueManager::Instance();
  const auto floorsInReach = [&league] {
    // Every floor takes a full deck of rested cars, so a remainder smaller than a deck is of no
    // use.
    const auto floorsLeft = std::ssize(TimeAttackLeagueTable::Datas()) - league.GetCompleteLastFloorID();
    return std::min(floorsLeft, std::ssize(RestedContenders()) / kDeckSize);
  };
  if (!IsLobbyOpen() || floorsInReach() == 0) return false;
  OpenLobby(hands);
  EnterScene(hands, "TimeAttackEnterPopup.onClickEnter", "TimeAttackGameLayer");

  // A lost floor shows that the cars tried are too slow, and so are those behind them.
  for (auto floors = floorsInReach(); floors > 0;) {
    hands.DismissPopupsUntil(PopupType::TimeAttackStartPopup);
    hands.game.WaitForPopup(PopupType::TimeAttackStartPopup);
    // Read before the race, because a win may move the progress on to the next floor.
    const int floor = league.GetProgressFloorData()->id;
    const Cars cars = RestedContenders();
    const bool won =
        Race(hands, std::span(cars).subspan(--floors * kDeckSize, kDeckSize), "TimeAttackStartPopup.onClickStart",
             Wealth::Instance().ValidTimeAttackTicket()) == PopupType::TimeAttackResultSuccessPopup;
    const std::string popup(EnumName(TopPopup()->popupType()));
    journal.NoteFloor(floor, won, hands.game.Text(popup + ".m_recordTimeLabel"));
    if (!won) floors = std::min(floors, (floors + 1) / 2);
    if (floors > 0) hands.Tap(popup + (won ? ".onClickNext" : ".onClickRetry"));
  }
  return true;
}

bool RacePvp(Hands& hands, Journal& journal) {
  if (!IsLobbyOpen() || std::ssize(RacersWithCars()) < kDeckSize) return false;
  OpenLobby(hands);
  hands.Open("TimeAttackEnterPopup.onClickPvp", PopupType::PvpEnterPopup);
  EnterScene(hands, "PvpEnterPopup.onClickEnter", "PvpGameLayer");
  for (int match = 0; match < kMatchesPerOuting; ++match) {
    // The first match finds its start popup on entering the scene; later ones are reached from the
    // last result.
    if (match > 0) hands.Tap("PvpResultPopup.onClickRetry");
    hands.DismissPopupsUntil(PopupType::PvpStartPopup);
    hands.game.WaitForPopup(PopupType::PvpStartPopup);
    journal.NoteMatch(Race(hands, PvpDeck(), "PvpStartPopup.onClickStart", Wealth::Instance().ValidPvpTicket()) ==
                      PopupType::PvpResultWinPopup);
  }
  return true;
}

}  // namespace torqlet::pacing
