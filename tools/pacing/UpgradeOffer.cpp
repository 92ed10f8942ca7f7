/*
 * Gathers what the player could upgrade now into one flat list, with each price split by currency
 * so that buyers can compare offers without knowing where they came from. Things at their cap or
 * not yet open are left out. The list is a snapshot: after a purchase its prices and caps may be
 * out of date, and it has to be built again.
 */
#include "tools/pacing/UpgradeOffer.h"

#include "data/records/Buff.h"
#include "data/records/Character.h"
#include "data/records/TeamBuff.h"
#include "data/records/Track.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/garage/TrackManager.h"

namespace torqlet::pacing {
namespace {

using Offers = std::vector<UpgradeOffer>;

// The nested conditional picks the field itself, so the price lands in exactly one of the three
// and the others stay as they were. A currency that is neither gold nor diamonds is booked as
// badges.
UpgradeOffer Priced(UpgradeOffer offer, WealthType currency, int price) {
  (currency == WealthType::Gold ? offer.gold : currency == WealthType::Dia ? offer.diamonds : offer.badges) = price;
  return offer;
}

void AddRacersAndTeams(Offers& offers) {
  const CharacterManager& racers = CharacterManager::Instance();
  for (const auto& row : CharacterTable::Datas()) {
    const auto racer = racers.GetCharacter(row->id);
    // A racer the player does not have yet comes back empty and is passed over. One who is there
    // may cost gold and badges together, so both prices go into a single offer.
    if (!racer || racer->IsMax()) continue;
    offers.push_back({QuestType::UpgradeCharacter, row->id, racer->EnchantGoldPrice(), 0,
                      racer->EnchantTeamBadgePrice(), row->TeamID});
  }
  for (const auto& team : TeamTable::Datas()) {
    const auto buff = TeamBuffManager::Instance().GetTeamBuff(team->id);
    if (!racers.IsTeamCharacers(team) || buff->IsMax()) continue;
    offers.push_back({QuestType::UpgradeTeam, team->id, 0, 0, buff->GetEnchantPrice(), team->id});
  }
}

void AddBuffs(Offers& offers) {
  for (const auto& buff : BuffManager::Instance().Buffs()) {
    if (buff->isMax()) continue;
    const BuffData& row = *buff->Data;
    offers.push_back(Priced({QuestType::UpgradeOther, row.id}, row.WealthType, buff->GetEnchantPrice()));
  }
}

void AddTrack(Offers& offers, const Track& track) {
  const TrackData& row = *track.Data;
  const auto add = [&](QuestType type, WealthType currency, int price) {
    offers.push_back(Priced({.type = type, .id = row.id, .team = row.TeamID}, currency, price));
  };
  // Each kind of upgrade has its own cap, so one track can add up to three offers. Slots are
  // priced in diamonds from the config, whatever currency the track's row names.
  if (!track.IsMaxEnchantGold()) add(QuestType::TrackUpgradeGold, row.UpgradeWealthType, track.GetEnchantGoldPrice());
  if (!track.IsMaxEnchantTeamBadge()) {
    add(QuestType::TrackUpgradeTeamBadge, row.UpgradeWealthType, track.GetEnchantTeamBadgePrice());
  }
  if (track.ValidBuyTrackSlot(false)) {
    add(QuestType::TrackUpgradeSlot, WealthType::Dia, ConfigTable::Get().TrackSlotPrice);
  }
}

}  // namespace

bool UpgradeOffer::IsAffordable() const {
  const Wealth& wallet = Wealth::Instance();
  // Every price must be covered at once. Offers without badges may have team 0, so the purse of a
  // team is looked up only when badges are due.
  return gold <= wallet.Gold() && diamonds <= wallet.Diamond() && (badges == 0 || badges <= wallet.GetTeamBadge(team));
}

// The order matters to buyers that take the first offer that suits them: racers, teams, other
// upgrades, then tracks.
std::vector<UpgradeOffer> ListUpgradeOffers() {
  Offers offers;
  AddRacersAndTeams(offers);
  AddBuffs(offers);
  for (const auto& track : TrackManager::Instance().Tracks()) {
    if (IsOpen(*track->Data)) AddTrack(offers, *track);
  }
  return offers;
}

bool IsOpen(const TrackData& track) {
  // TeamID 0 marks a track that belongs to no team and is open from the start.
  return track.TeamID == 0 || CharacterManager::Instance().IsTeamCharacers(TeamTable::GetData(track.TeamID));
}

}  // namespace torqlet::pacing
