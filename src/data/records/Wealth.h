#pragma once

#include "data/SavedSlice.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Types.h"
#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

/// The player's wallet: every currency and ticket. Each change is saved and announced at once. A spend that is negative
/// or more than the balance returns false and changes nothing; a credit has no cap.
class Wealth : public ZN_Singleton<Wealth> {
 public:
  static constexpr std::int64_t kFirstGold = 5000;
  static constexpr std::int64_t kFirstTickets = 1;

  Wealth();

  /// Replaces everything by what is saved; what is not saved starts as on a first run.
  void LoadLocalDatas();
  /// The saved slices as the loader reads them, changing nothing else (see SliceTrial). An amount is none when absent
  /// or damaged; the badges are pairs of team and count.
  static std::optional<std::int64_t> ReadSavedAmount(std::string_view key, SavedGame& from);
  static std::vector<std::pair<int, std::int64_t>> ReadSavedTeamBadges(SavedGame& from);

  std::int64_t Gold() const { return m_gold.count; }
  std::int64_t Diamond() const { return m_diamond.count; }
  std::int64_t Gem() const { return m_gem.count; }
  std::int64_t GetTeamBadge(int id) const;
  std::int64_t TimeAttackTicket() const { return m_timeAttackTickets.count; }
  std::int64_t PvpTicket() const { return m_pvpTickets.count; }
  bool ValidTimeAttackTicket() const { return TimeAttackTicket() > 0; }
  bool ValidPvpTicket() const { return PvpTicket() > 0; }

  /// When the running refill period began.
  DateTime LastUseTimeAttackTicketTime() const { return m_timeAttackTickets.lastUse.Get(); }
  DateTime LastUsePvpTicketTime() const { return m_pvpTickets.lastUse.Get(); }

  /// `id` is the team whose badges pay; other currencies ignore it.
  bool Use(WealthType type, int id, std::int64_t v);
  bool UseGold(std::int64_t v) { return Spend(m_gold, v); }
  bool UseDiamond(std::int64_t v) { return Spend(m_diamond, v); }
  bool UseGem(std::int64_t v) { return Spend(m_gem, v); }
  bool UseTeamBadge(int id, std::int64_t v);
  bool UseTimeAttackTicket(int v);
  bool UsePvpTicket(int v);

  /// Gold and badges also count towards the quest.
  void AddGold(std::int64_t v);
  void AddDiamond(std::int64_t v) { Credit(m_diamond, v); }
  void AddGem(std::int64_t v) { Credit(m_gem, v); }
  void AddTeamBadge(int id, std::int64_t v);
  void AddTimeAttackTicket(int v) { Credit(m_timeAttackTickets, v); }
  void AddPvpTicket(int v) { Credit(m_pvpTickets, v); }

  /// Below the cap, adds one ticket if a refill period has passed, and starts the next period where that one ended.
  void RefreshTimeAttackTicket();
  void RefreshPvpTicket();

  /// The resets of the time-attack league bought today.
  int TicketResetCount() const { return m_ticketResetCount; }
  /// Pays for one and counts it. The caller checks the daily limit, and resets the league.
  bool ResetTimeAttackTicket();
  void ClearTicketResetCount();

  void SaveGoldData() { Save(m_gold); }
  void SaveDiamondData() { Save(m_diamond); }
  void SaveGemData() { Save(m_gem); }
  void SaveTeamBadges();
  void SaveTimeAttackTicketData() { Save(m_timeAttackTickets); }
  void SavePvpTicketData() { Save(m_pvpTickets); }
  void SaveTicketResetCount();
  void printTeamBadge() const {}

  Signal<> ChangeGold;
  Signal<> ChangeDiamond;
  Signal<> ChangeGem;
  Signal<> ChangeTimeAttackTicket;
  Signal<> ChangePvpTicket;
  /// With the team's id.
  Signal<int> OnChangeTeamBadge;

 private:
  struct Balance {
    std::string_view key;
    Signal<>& changed;
    /// Only tickets have a refill time, which has a key of its own.
    PassedTime lastUse{{}};
    std::int64_t count = 0;
    bool HasRefill() const { return !lastUse.Key().empty(); }
  };

  struct Badges {
    int teamId;
    std::int64_t count;
  };

  static void Load(Balance& balance, std::int64_t firstCount);
  static void Save(const Balance& balance);
  static bool Spend(Balance& balance, std::int64_t v, bool startsRefill = false);
  static void Credit(Balance& balance, std::int64_t v);
  static void Refill(Balance& tickets, int cap, float intervalHours);

  void LoadTeamBadges();
  Badges* FindBadges(int id);

  Balance m_gold, m_diamond, m_gem, m_timeAttackTickets, m_pvpTickets;
  std::vector<Badges> m_teamBadges;
  int m_ticketResetCount = 0;
};

}  // namespace torqlet
