#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/platform/WebRequest.h"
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
  /// After each action. Throws Violation when a gift is lost or paid twice, a failed PvP start has spent a ticket, or a
  /// car was paid before it had driven a whole lap.
  void Check();

 private:
  void Watch();
  void Hear(const HttpRequest& request, const HttpResponse& reply, bool isDelivered);
  void Grant(const JSONObject& claim);
  void SeeLapPaid(const CarObject& object);

  Installation& m_installation;
  /// A message ("message ID") or a coupon ("coupon CODE") that the server has given away.
  std::set<std::string> m_committed;
  std::map<std::string, int> m_granted;
  int m_ticketsBefore = 0;
  /// The race results counted without a token so far.
  int m_untokened = 0;
  bool m_hasStartFailed = false;
  /// What went wrong inside a step, thrown by the next check.
  std::optional<std::string> m_fault;
};

}  // namespace torqlet
