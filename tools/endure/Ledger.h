#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/platform/WebRequest.h"
#include "player/util/RewardResult.h"
#include "tools/endure/Installation.h"

namespace torqlet {

class CarObject;
class JSONObject;

/// Keeps the accounts of one installation over all its starts: what the server has committed to giving, what the game
/// has granted and still claims, the PvP starts that failed, and the laps that the finish line paid.
class Ledger : public Lifetime {
 public:
  explicit Ledger(Installation& installation);

  /// Before each action.
  void Open();
  /// After each action. Throws Violation when a gift is lost or paid twice, a claim's grant did not move the wallet by
  /// what the server gave, a failed PvP start has spent a ticket, a PvP match's result was lost to the next start, or a
  /// car was paid before it had driven a whole lap.
  void Check();

 private:
  void Watch();
  void Hear(const HttpRequest& request, const HttpResponse& reply, bool isDelivered);
  /// What the server's reply gives away, by the names of the gifts: a list's messages, a coupon's items.
  void NoteGiven(const std::string& path, const JSONObject& request, const JSONObject& reply);
  /// Follows the PvP matches as the server starts them and counts their results.
  void FollowMatch(const std::string& path, const JSONObject& request, const JSONObject& reply);
  void Grant(const JSONObject& claim);
  void SeeLapPaid(const CarObject& object);

  Installation& m_installation;
  /// A message ("message ID") or a coupon ("coupon CODE") that the server has given away.
  std::set<std::string> m_committed;
  std::map<std::string, int> m_granted;
  /// What the server said each gift holds, and what the wallet held as the game began to grant a claim.
  std::map<std::string, std::vector<RewardResult>> m_given;
  std::map<std::string, std::int64_t> m_walletBefore;
  int m_ticketsBefore = 0;
  /// The race results counted without a token so far.
  int m_untokened = 0;
  /// The PvP starts of this action that failed, and those that the game heard succeed.
  int m_failedStarts = 0, m_goodStarts = 0;
  /// The PvP starts that the server committed.
  int m_matches = 0;
  /// What went wrong inside a step, thrown by the next check.
  std::optional<std::string> m_fault;
};

}  // namespace torqlet
