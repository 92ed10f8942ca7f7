/*
 * Decides which upgrades to buy and which track to drive on, and carries it out on the upgrade and
 * track screens. Two rules of spending stand side by side: upgrades the current quest asks for are
 * bought whenever they can be paid for, others only if they are cheap beside the wallet. Every
 * decision starts from a fresh list of offers, because each purchase changes the wallet and the
 * next prices. An offer is then turned into a button selector by its type and row id.
 */
#include "tools/pacing/Upgrades.h"

#include <fmt/format.h>

#include "data/records/Buff.h"
#include "data/records/Track.h"
#include "data/records/Wealth.h"
#include "data/tables/BuffTable.h"
#include "player/garage/CarManager.h"
#include "player/garage/TrackManager.h"
#include "player/progress/RecordManager.h"
#include "screens/upgrade/OtherUpgradeCell.h"
#include "screens/upgrade/PartsUpagrdeCell.h"
#include "screens/upgrade/RacerUprageCell.h"
#include "screens/upgrade/TeamUpgradeCell.h"
#include "tools/pacing/Holdings.h"
#include "tools/pacing/UpgradeOffer.h"

namespace torqlet::pacing {
namespace {

// The row of its table that a cell of the upgrade screen shows, by its id: the captions are the player's language.
int IdOf(const RacerUprageCell& cell) {
  // An empty cell gives 0, so it does not match an offer with a real row id.
  return cell.Row() ? cell.Row()->id : 0;
}
int IdOf(const TeamUpgradeCell& cell) {
  return cell.Row() ? cell.Row()->id : 0;
}
int IdOf(const BuffUpgradeCell& cell) {
  return cell.Upgrade() ? cell.Upgrade()->Data->id : 0;
}

/// An upgrade is cheap at this many cars' price, or at this part of the wallet.
constexpr int kCarsPerUpgrade = 6, kPartOfGold = 20, kPartOfDiamonds = 3, kPartOfBadges = 4;

// The values are passed on as tab positions, so their order must follow the tabs of the upgrade
// screen.
enum Tab { kRacerTab, kTeamTab, kPartsTab, kOtherTab };

bool IsAskedByQuest(const UpgradeOffer& offer) {
  return QuestAsksFor(offer.type, offer.id);
}

std::optional<UpgradeOffer> CheapestQuestOffer() {
  auto offers = ListUpgradeOffers();
  std::erase_if(offers, std::not_fn(IsAskedByQuest));
  if (offers.empty()) return {};
  return std::ranges::min(offers, {}, [](const UpgradeOffer& offer) {
    // False sorts before true, so any affordable offer beats every unaffordable one, and the sum
    // decides only within each group. One at 900 gold in hand wins over one at 100 missing badges.
    // If the result cannot be paid for, none of the quest's offers can.
    return std::pair(!offer.IsAffordable(), offer.gold + offer.diamonds + offer.badges);
  });
}

bool IsCheap(const UpgradeOffer& offer) {
  const Wealth& wallet = Wealth::Instance();
  // Tracks other than the one being driven are not worth routine spending.
  if (offer.IsForTrack() && offer.id != TrackManager::Instance().selectTrack()->Data->id) return false;
  const std::int64_t carPrice = RecordManager::Instance().CarPurchasePrice();
  // The larger limit counts: at 100 gold a car and 20000 in the wallet, it is max(600, 1000) =
  // 1000. With an empty wallet 600 still passes, so cheap does not mean affordable and buyers must
  // check both.
  return offer.gold <= std::max(kCarsPerUpgrade * carPrice, wallet.Gold() / kPartOfGold) &&
         offer.diamonds <= wallet.Diamond() / kPartOfDiamonds &&
         (offer.badges == 0 || offer.badges <= wallet.GetTeamBadge(offer.team) / kPartOfBadges);
}

void ShowScreen(Hands& hands, std::string_view button, PopupType screen, int tab) {
  // Staying on a screen that is already open saves a trip through the garage between purchases.
  if (!TopPopup() || TopPopup()->popupType() != screen) {
    hands.ReturnToGarage();
    hands.Open(button, screen);
  }
  hands.SelectTab(TopPopup()->Object(), tab);
}

void ShowTrack(Hands& hands, int id) {
  ShowScreen(hands, "GameUI.onClickTrack", PopupType::TrackPopup, id - 1);
}

/// Brings the offer's button into view and gives its selector.
std::string GoTo(Hands& hands, const UpgradeOffer& offer) {
  // The cell type cannot be deduced from the arguments, hence the explicit operator() calls below.
  const auto findRow = [&]<class Cell>(Tab tab, std::string_view handler) {
    ShowScreen(hands, "GameUI.onClickUpgrade", PopupType::UpgradePopup, tab);
    const auto isRow = [&](const Component& cell) { return IdOf(static_cast<const Cell&>(cell)) == offer.id; };
    return hands.FindButtonOfRow(Cell::StaticType().Name(), isRow, handler,
                                 fmt::format("row {} for {}", offer.id, EnumName(offer.type)));
  };
  if (offer.IsForTrack()) ShowTrack(hands, offer.id);
  switch (offer.type) {
    case QuestType::TrackUpgradeGold:
      return "TrackPopup.onClickUpgradeGold";
    case QuestType::TrackUpgradeTeamBadge:
      return "TrackPopup.onClickUpgradeTeamBadge";
    case QuestType::TrackUpgradeSlot:
      return "TrackPopup.onClickBuyTrackSlot";
    case QuestType::UpgradeCharacter:
      return findRow.operator()<RacerUprageCell>(kRacerTab, "onClickUpgrade");
    case QuestType::UpgradeTeam:
      return findRow.operator()<TeamUpgradeCell>(kTeamTab, "onClick");
    default:
      return BuffTable::GetData(offer.id)->UpgradeTab == UpgradeTab::Parts
                 ? findRow.operator()<PartsUpagrdeCell>(kPartsTab, "onClick")
                 : findRow.operator()<OtherUpgradeCell>(kOtherTab, "onClick");
  }
}

/// The team whose badges the quest needs, or 0.
int TeamOfQuest() {
  if (QuestAsksFor(QuestType::GainTeamBadge)) return OpenQuest()->TargetID;
  // Only a shortage of badges points to a team; if the cheapest offer lacks gold or diamonds, the
  // answer is 0.
  const auto offer = CheapestQuestOffer();
  return offer && offer->badges > Wealth::Instance().GetTeamBadge(offer->team) ? offer->team : 0;
}

// Estimates one round with the best cars in the slots. Cars worth 50, 30 and 20 on two slots, with
// GoldValue 10 and resistance 0.25, give (60 + 40) * 0.75 = 75. The sort works on a copy, so the
// player's own order is untouched.
float Earnings(const Track& track) {
  Cars cars = CarManager::Instance().Cars();
  std::ranges::sort(cars, std::greater{}, &Car::Gold);
  cars.resize(std::min<std::size_t>(cars.size(), track.TotalTrackSlotCount()));
  int gold = 0;
  for (const CarPtr& car : cars) gold += car->Gold() + track.GoldValue;
  return static_cast<float>(gold) * (1 - track.Data->ElementalResistance);
}

}  // namespace

bool BuyUpgrades(Hands& hands) {
  bool hasBought = false;
  while (true) {
    const auto offers = ListUpgradeOffers();
    // Takes the first match in list order, not the cheapest, and ends once nothing is both
    // affordable and cheap.
    const auto offer = std::ranges::find_if(offers, [](auto& each) { return each.IsAffordable() && IsCheap(each); });
    if (offer == offers.end()) return hasBought;
    hands.TapAgain(GoTo(hands, *offer));
    hasBought = true;
  }
}

bool BuyQuestUpgrade(Hands& hands) {
  bool hasBought = false;
  // Price limits are ignored here, as the quest holds up progress. The loop also ends when the
  // quest is satisfied and no longer asks for an offer.
  for (auto offer = CheapestQuestOffer(); offer && offer->IsAffordable(); offer = CheapestQuestOffer()) {
    hands.Tap(GoTo(hands, *offer));
    hasBought = true;
  }
  return hasBought;
}

std::int64_t GoldToSave() {
  // The quest's offer comes first, and gives 0 if it costs no gold. A quest for buying cars also
  // gives 0, leaving all gold free for them. Otherwise the aim is the lowest gold price among
  // cheap offers: 250 out of 400 and 250.
  if (const auto offer = CheapestQuestOffer()) return offer->gold;
  if (QuestAsksFor(QuestType::CarPurchase)) return 0;
  auto offers = ListUpgradeOffers();
  std::erase_if(offers, [](const UpgradeOffer& offer) { return offer.gold == 0 || !IsCheap(offer); });
  return offers.empty() ? 0 : std::ranges::min(offers, {}, &UpgradeOffer::gold).gold;
}

bool ChooseTrack(Hands& hands) {
  const int team = TeamOfQuest();
  const bool needsLaps = QuestAsksFor(QuestType::TrackFinish);
  const auto best = std::ranges::max(TrackManager::Instance().Tracks(), {}, [&](const std::shared_ptr<Track>& track) {
    const TrackData& row = *track->Data;
    // Tracks without a team have TeamID 0, so without the test for 0 they would all count as
    // needed when no team is.
    const bool isNeeded = (team != 0 && row.TeamID == team) || (needsLaps && OpenQuest()->TargetID == row.id);
    // Compared from left to right: a closed track never beats an open one, a needed one beats a
    // richer one, and earnings settle the rest.
    return std::tuple(IsOpen(row), isNeeded, Earnings(*track));
  });
  if (best == TrackManager::Instance().selectTrack()) return false;
  ShowTrack(hands, best->Data->id);
  hands.Tap("TrackPopup.onClickEnter");
  return true;
}

}  // namespace torqlet::pacing
