/*
 * Holds the player's amounts in memory and writes them to the preferences on each change. Gold,
 * diamonds, gems and both kinds of ticket are Balance records that share Load, Save, Spend, Credit
 * and Refill, while team badges are a list searched by team with methods of their own. No timer
 * adds tickets: Refill runs when a refresh is called, which loading and each ticket spend do
 * first.
 */
#include "data/records/Wealth.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/tables/CarTable.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Preferences.h"
#include "engine/core/Strings.h"
#include "framework/Config.h"
#include "player/progress/QuestManager.h"

namespace torqlet {
namespace {}  // namespace

// Each Balance holds a reference to a signal of this object, so the signals are declared before
// the balances and constructed first. A PassedTime with a key is what makes HasRefill true for the
// tickets.
Wealth::Wealth()
    : m_gold{Config::SAVE_GOLD_KEY, ChangeGold},
      m_diamond{Config::SAVE_CASH_KEY, ChangeDiamond},
      m_gem{Config::SAVE_GEM_KEY, ChangeGem},
      m_timeAttackTickets{Config::SAVE_TIME_ATTACK_TICKET_KEY, ChangeTimeAttackTicket,
                          PassedTime(Config::SAVE_USE_TIME_ATTACK_TICKET_TIME_KEY)},
      m_pvpTickets{Config::SAVE_PVP_TICKET_KEY, ChangePvpTicket, PassedTime(Config::SAVE_USE_PVP_TICKET_TIME_KEY)} {
  LoadLocalDatas();
}

void Wealth::LoadLocalDatas() {
  Load(m_gold, kFirstGold);
  Load(m_diamond, 0);
  LoadTeamBadges();
  Load(m_timeAttackTickets, kFirstTickets);
  // The refresh has to follow the load, because Refill works from the loaded count and time.
  RefreshTimeAttackTicket();
  m_ticketResetCount = LoadSavedCount(Config::SAVE_TIME_ATTACK_LEAGUE_TICKET_RESET_KEY);
  Load(m_pvpTickets, kFirstTickets);
  RefreshPvpTicket();
  Load(m_gem, 0);
}

// Returns none instead of a default, so that Load can put in the first amount of each currency.
std::optional<std::int64_t> Wealth::ReadSavedAmount(std::string_view key, SavedGame& from) {
  bool isMended = false;
  const auto saved = MendAmount(from.Text(key), isMended);
  if (!saved) from.KeepDamaged(key, "not an amount");
  if (isMended) from.KeepMended(key, "an amount of another form");
  return saved;
}

std::vector<std::pair<int, std::int64_t>> Wealth::ReadSavedTeamBadges(SavedGame& from) {
  std::vector<std::pair<int, std::int64_t>> badges;
  from.List(Config::SAVE_TEAM_BADGE_KEY, [&](const JSONObject& entry) {
    const int id = RequireInt(entry, "ID");
    bool isMended = false;
    const auto count = MendAmount(entry.GetString("Value"), isMended);
    if (isMended) from.KeepMended(Config::SAVE_TEAM_BADGE_KEY, "an amount of another form");
    // Searches the entries read so far, so it is the second entry for a team that throws.
    const bool isRepeated = std::ranges::find(badges, id, &std::pair<int, std::int64_t>::first) != badges.end();
    if (!count || isRepeated) throw std::invalid_argument("not an amount, or a repeated team");
    badges.emplace_back(id, *count);
  });
  return badges;
}

void Wealth::Load(Balance& balance, std::int64_t firstCount) {
  const auto saved = ReadSavedAmount(balance.key, SavedGame::Store());
  balance.count = saved.value_or(firstCount);
  if (balance.HasRefill()) balance.lastUse.Load();
}

void Wealth::Save(const Balance& balance) {
  // Listeners run before the write, but they already see the new count.
  balance.changed.Emit();
  Preferences::Instance().SetString(balance.key, std::to_string(balance.count));
  if (balance.HasRefill()) balance.lastUse.Save();
}

bool Wealth::Spend(Balance& balance, std::int64_t v, bool startsRefill) {
  // A negative amount is refused because subtracting it would raise the balance.
  if (v < 0 || balance.count < v) return false;
  balance.count -= v;
  // The time is set before Save, which writes it together with the count.
  if (startsRefill) balance.lastUse.SetNow();
  Save(balance);
  return true;
}

void Wealth::Credit(Balance& balance, std::int64_t v) {
  balance.count = SaturatedSum(balance.count, v);
  Save(balance);
}

// Gives at most one ticket a call, however long the wait was. With an interval of 2 hours and a
// last use at 10:00, a call at 15:00 adds one and moves the time to 12:00; the next call adds
// another if the count is still below the cap.
void Wealth::Refill(Balance& tickets, int cap, float intervalHours) {
  // A display may ask for the wallet before the tables are loaded, when the interval is still 0 and always over.
  if (CarTable::Datas().empty()) return;
  const DateTime lastUse = tickets.lastUse.Get();
  if (tickets.count >= cap || (DateTime::Now() - lastUse).TotalHours() < intervalHours) return;
  // The period moves on first, so that a display which hears of the ticket counts down to the next one.
  tickets.lastUse.Set(lastUse.AddHours(intervalHours));
  Credit(tickets, 1);
}

bool Wealth::Use(WealthType type, int id, std::int64_t v) {
  switch (type) {
    case WealthType::Gold:
      return UseGold(v);
    case WealthType::Dia:
      return UseDiamond(v);
    case WealthType::TeamBadge:
      return UseTeamBadge(id, v);
    case WealthType::TimeAttackTicket:
      // Tickets are spent as int, so a larger amount is held at the limit of int and cannot wrap
      // round to a small or negative one.
      return UseTimeAttackTicket(SaturatedInt(v));
    case WealthType::PvpTicket:
      return UsePvpTicket(SaturatedInt(v));
    case WealthType::Gem:
      return UseGem(v);
  }
  return false;
}

void Wealth::AddGold(std::int64_t v) {
  Credit(m_gold, v);
  QuestManager::Instance().AddQuestValue(QuestType::GainGold, v, 0);
}

bool Wealth::UseTimeAttackTicket(int v) {
  RefreshTimeAttackTicket();
  // A ticket that was due is already counted here and can be spent at once. Unlike with PvP
  // tickets, each successful spend restarts the period.
  return Spend(m_timeAttackTickets, v, true);
}

bool Wealth::UsePvpTicket(int v) {
  RefreshPvpTicket();
  // The period starts when the count drops below the cap, and runs on through later races.
  return Spend(m_pvpTickets, v, PvpTicket() == std::int64_t{v} + Config::CONST_MAX_PVP_TICKET - 1);
}

void Wealth::RefreshTimeAttackTicket() {
  Refill(m_timeAttackTickets, Config::CONST_MAX_TIME_ATTACK_TICKET, ConfigTable::Get().TimeAttackTicketIntervalHour);
}

void Wealth::RefreshPvpTicket() {
  Refill(m_pvpTickets, Config::CONST_MAX_PVP_TICKET, ConfigTable::Get().PvpTicketIntervalHour);
}

bool Wealth::ResetTimeAttackTicket() {
  // The diamonds are taken first, so a reset that cannot be paid for is not counted.
  if (!UseDiamond(ConfigTable::Get().TimeAttackTicketResetPrice)) return false;
  m_ticketResetCount = SaturatedSum(m_ticketResetCount, 1);
  SaveTicketResetCount();
  return true;
}

void Wealth::ClearTicketResetCount() {
  m_ticketResetCount = 0;
  SaveTicketResetCount();
}

void Wealth::SaveTicketResetCount() {
  Preferences::Instance().SetInt(Config::SAVE_TIME_ATTACK_LEAGUE_TICKET_RESET_KEY, m_ticketResetCount);
}

// The pointer goes stale once m_teamBadges grows, so use it before adding an entry.
Wealth::Badges* Wealth::FindBadges(int id) {
  const auto found = std::ranges::find(m_teamBadges, id, &Badges::teamId);
  return found != m_teamBadges.end() ? &*found : nullptr;
}

std::int64_t Wealth::GetTeamBadge(int id) const {
  const auto found = std::ranges::find(m_teamBadges, id, &Badges::teamId);
  return found != m_teamBadges.end() ? found->count : 0;
}

bool Wealth::UseTeamBadge(int id, std::int64_t v) {
  Badges* badges = FindBadges(id);
  if (!badges || v < 0 || badges->count < v) return false;
  badges->count -= v;
  SaveTeamBadges();
  OnChangeTeamBadge.Emit(id);
  return true;
}

void Wealth::AddTeamBadge(int id, std::int64_t v) {
  QuestManager::Instance().AddQuestValue(QuestType::GainTeamBadge, v, id);
  if (Badges* badges = FindBadges(id)) {
    badges->count = SaturatedSum(badges->count, v);
  } else {
    // A team without an entry gets one that starts with the whole amount.
    m_teamBadges.push_back({id, v});
  }
  OnChangeTeamBadge.Emit(id);
  SaveTeamBadges();
}

// Saved entries go in first, then each team of the table still missing gets 0. A saved team that
// the table lacks keeps its badges and is written back by SaveTeamBadges.
void Wealth::LoadTeamBadges() {
  m_teamBadges.clear();
  for (const auto& [id, count] : ReadSavedTeamBadges(SavedGame::Store())) m_teamBadges.push_back({id, count});
  for (const auto& team : TeamTable::Datas()) {
    if (!FindBadges(team->id)) m_teamBadges.push_back({team->id, 0});
  }
}

void Wealth::SaveTeamBadges() {
  JsonList list;
  for (const Badges& badges : m_teamBadges) {
    // The count is written as text because ReadSavedTeamBadges reads it with GetString.
    list.emplace_back(JSONObject{{"ID", badges.teamId}, {"Value", std::to_string(badges.count)}});
  }
  SaveJson(Config::SAVE_TEAM_BADGE_KEY, std::move(list));
}

}  // namespace torqlet
