#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/base/ZN_Singleton.h"
#include "framework/formats/JSONObject.h"

namespace torqlet {

/// The claims whose answer pays the player: a message of the mailbox, the weekly prize, a coupon, a PvP match's result.
/// The server commits a claim before it replies, and the reply can be lost, or the game killed, after that. So a claim
/// is noted, and the note made durable, before it is sent with a token of its own; the server answers the same token
/// as it did the first time. A claim without an answer is sent again on entering the main scene and before the mailbox
/// is fetched, and what an answer grants is granted in the step that drops the note, so each is paid exactly once. A
/// refusal that asking again would not change (EndsClaim) ends the claim with nothing granted. A note holds its path,
/// its request, its token and what it grants; each sending adds the token and the current login to a copy.
class GiftClaims : public ZN_Singleton<GiftClaims> {
 public:
  /// Kept: the claim waits, noted, to be sent again (no answer came, or a refusal that asking again may change);
  /// Refused: the server ended it with nothing granted.
  enum class Outcome { Granted, Refused, Kept };
  /// Hears the first answer to a claim made through this object, whoever heard of the claim before.
  using Answer = std::function<void(Outcome, const JSONObject& reply)>;

  /// Grants the message's reward, or instead opens the reward pool `poolId`. False when nothing was sent: without a
  /// network, whose alert the client shows, the answer then never comes; with the server switched off a new claim is
  /// Refused and one that waited is Kept.
  bool ClaimMessage(int messageId, const JSONObject& reward, std::optional<int> poolId, Answer answer);
  bool RedeemCoupon(std::string_view code, Answer answer);
  /// Reports a match that was raced after a start; the server's count of it pays its badges.
  bool RecordPvpResult(bool win, Answer answer);
  /// Without network or requests, nothing is sent.
  void ResendAll();
  /// Whether every claim of `path` that waited has been settled, and else the reply that kept the last one.
  using Settled = std::function<void(bool isSettled, const JSONObject& reply)>;
  /// Sends again each claim of `path` that waits, and then tells `done`, at once when none waits. `each` hears the
  /// answer to each. A claim that the server answered with BadRequest counts as settled here: the server holds its
  /// token for a request that it has already served, which nothing sent after it can change.
  void Settle(std::string_view path, Answer each, Settled done);

  /// A claim's token, unique to this device in practice. A request that needs no note, as one that pays nothing, may
  /// carry one of its own so that the server answers it again as it did the first time.
  static std::string NewToken();

  bool IsPending(int messageId) const;
  bool IsEmpty() const { return m_claims.empty(); }
  /// The claims that wait for an answer, in their saved form.
  std::vector<JSONObject> Pending();

  /// Each claim in its saved form, as its grant begins and once it is done.
  Signal<const JSONObject&> Granting, Granted;

 private:
  void Load();

  struct Claim {
    /// Also its saved form: "path", "request", "token", and what it grants: a "reward", a "pool", the reply's items or,
    /// for a match, its badges.
    JSONObject record;
    std::string Token() const { return record.GetString("token"); }
  };

  /// Notes the claim durably, then sends it.
  bool Note(Claim claim, Answer answer);
  /// False when nothing went out; the answer then never comes.
  bool Send(const Claim& claim, Answer answer);
  /// Sends a claim that waits, for the screen that asked for it: when nothing goes out it still waits, and says so.
  bool SendAgain(const Claim& claim, Answer answer);
  void Hear(const std::string& token, bool ok, const JSONObject& reply, const Answer& answer);
  void Save() const;

  std::vector<Claim> m_claims;
  bool m_isLoaded = false;
};

}  // namespace torqlet
