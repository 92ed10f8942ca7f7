#include "player/online/GiftClaims.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <fmt/format.h>

#include "data/SavedSlice.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "framework/Config.h"
#include "framework/formats/ReplyCode.h"
#include "net/TQWWW.h"
#include "player/online/MessageManager.h"
#include "player/util/PvpPrizes.h"
#include "player/util/Rewards.h"

namespace torqlet {
namespace {

std::vector<JSONObject> CouponItems(const JSONObject& reply) {
  const auto result = TQWWW::ResultOf(reply);
  if (!result || !result->Has("item")) return {};
  return JSONObject(result->GetString("item")).GetJSONList("item").value_or(std::vector<JSONObject>());
}

/// What a match's result pays, once the server has counted it.
void PayForRace(const JSONObject& request, const JSONObject& reply) {
  const JSONObject result = TQWWW::ResultOf(reply).value_or(JSONObject());
  PayPvpBadges(request.GetInt("result") == 1, result.GetInt("winningStreak"));
}

/// The messages that a claim of the mailbox named, which the server has given or no longer holds.
void DropMessages(const JSONObject& claim) {
  const auto request = claim.GetJSONObject("request");
  if (!request || claim.GetString("path") != Config::URL_MESSAGE_RECEIVE) return;
  for (const int id : request->GetIntList("messageId").value_or(std::vector<int>())) {
    MessageManager::Instance().RemoveMessage(id);
  }
}

void Grant(const JSONObject& claim, const JSONObject& reply) {
  if (claim.GetString("path") == Config::URL_PVP_RESULT) return PayForRace(*claim.GetJSONObject("request"), reply);
  if (const auto reward = claim.GetJSONObject("reward")) {
    TQUtil::ReceiveReward(RewardResult(*reward));
  } else if (claim.Has("pool")) {
    if (const auto pool = RewardPoolTable::GetData(claim.GetInt("pool"))) TQUtil::ReceiveRewardPool(pool);
  } else {
    for (const JSONObject& item : CouponItems(reply)) TQUtil::ReceiveReward(RewardResult(item));
  }
  DropMessages(claim);
}

/// Never seeded: a game started again with the seed it had, as the driver and the endurance player do, would draw the
/// tokens that it drew before, whose receipts the server holds for other requests.
struct TokenSource : RandomSource {};

}  // namespace

std::string GiftClaims::NewToken() {
  RandomSource& random = Runtime::Get<TokenSource>();
  constexpr int kLargest = 1 << 30;
  return fmt::format("{:08x}{:08x}{:08x}", random.Range(0, kLargest), random.Range(0, kLargest),
                     random.Range(0, kLargest));
}

void GiftClaims::Load() {
  if (m_isLoaded) return;
  m_isLoaded = true;
  bool tookInTheLogin = false, isAnyMended = false;
  LoadSavedList(Config::SAVE_GIFT_CLAIMS_KEY, [this, &tookInTheLogin, &isAnyMended](const JSONObject& entry) {
    const auto request = entry.GetJSONObject("request");
    if (entry.GetString("token").empty() || !request)
      throw std::invalid_argument("a claim without its token or request");
    // A reward's kind and id, and a pool, name table rows and are never guessed; its amount is mended.
    std::optional<JSONObject> reward = entry.GetJSONObject("reward");
    if (reward) {
      for (const char* id : {"itemType", "itemId"}) {
        if (reward->Has(id)) RequireInt(*reward, id);
      }
      bool isMended = false;
      if (reward->Has("itemValue")) reward->Set("itemValue", MendCount(*reward, "itemValue", isMended));
      isAnyMended |= isMended;
    }
    if (entry.Has("pool")) RequireInt(entry, "pool");
    // The requests of notes saved by earlier versions took in what was sent with them, the login's secret among it.
    JSONObject record = entry, asked = *request;
    for (const char* sent : {"claim", "game", "userId", "deviceToken"}) {
      tookInTheLogin |= asked.Has(sent);
      asked.Remove(sent);
    }
    if (reward) record.Set("reward", *reward);
    m_claims.push_back({record.Set("request", asked)});
  });
  if (isAnyMended) KeepMendedSlice(Config::SAVE_GIFT_CLAIMS_KEY, "a claim with a mended amount");
  // Out of the store at once, not only at the next claim.
  if (tookInTheLogin || isAnyMended) Save();
}

bool GiftClaims::ClaimMessage(int messageId, const JSONObject& reward, std::optional<int> poolId, Answer answer) {
  Load();
  const auto pending = std::ranges::find_if(m_claims, [messageId](const Claim& claim) {
    return claim.record.GetString("path") == Config::URL_MESSAGE_RECEIVE &&
           claim.record.GetJSONObject("request")->GetIntList("messageId") == std::vector{messageId};
  });
  if (pending != m_claims.end()) return SendAgain(*pending, std::move(answer));

  JSONObject record{{"path", Config::URL_MESSAGE_RECEIVE},
                    {"request", JSONObject{{"messageId", std::vector{messageId}}, {"isDel", true}}},
                    {"token", NewToken()}};
  poolId ? record.Set("pool", *poolId) : record.Set("reward", reward);
  return Note({std::move(record)}, std::move(answer));
}

bool GiftClaims::RedeemCoupon(std::string_view code, Answer answer) {
  Load();
  const auto pending = std::ranges::find_if(m_claims, [code](const Claim& claim) {
    return claim.record.GetString("path") == Config::URL_COUPON &&
           claim.record.GetJSONObject("request")->GetString("code") == code;
  });
  if (pending != m_claims.end()) return SendAgain(*pending, std::move(answer));
  return Note(
      {JSONObject{{"path", Config::URL_COUPON}, {"request", JSONObject{{"code", code}}}, {"token", NewToken()}}},
      std::move(answer));
}

bool GiftClaims::RecordPvpResult(bool win, Answer answer) {
  Load();
  return Note(
      {JSONObject{
          {"path", Config::URL_PVP_RESULT}, {"request", JSONObject{{"result", win ? 1 : 0}}}, {"token", NewToken()}}},
      std::move(answer));
}

void GiftClaims::ResendAll() {
  Load();
  if (m_claims.empty() || !Device::Instance().IsNetworkReachable() || !Config::USE_WWW()) return;
  for (const Claim& claim : std::vector(m_claims)) Send(claim, {});
}

void GiftClaims::Settle(std::string_view path, Answer each, Settled done) {
  Load();
  std::vector<Claim> waiting;
  std::ranges::copy_if(m_claims, std::back_inserter(waiting),
                       [path](const Claim& claim) { return claim.record.GetString("path") == path; });
  if (waiting.empty()) return done(true, JSONObject(""));

  struct Count {
    std::size_t left;
    bool isSettled = true;
    JSONObject reply{""};
  };
  const auto count = std::make_shared<Count>(Count{.left = waiting.size()});
  const auto hear = [count, done](bool isSettled, const JSONObject& reply) {
    if (!isSettled) count->isSettled = false, count->reply = reply;
    if (--count->left == 0) done(count->isSettled, count->reply);
  };
  for (const Claim& claim : waiting) {
    const bool isSent = Send(claim, [each, hear](Outcome outcome, const JSONObject& reply) {
      if (each) each(outcome, reply);
      const bool isHeld = reply.Has("success") && reply.GetInt("code") == static_cast<int>(ReplyCode::BadRequest);
      hear(outcome != Outcome::Kept || isHeld, reply);
    });
    if (!isSent) hear(false, JSONObject(""));
  }
}

bool GiftClaims::IsPending(int messageId) const {
  return std::ranges::any_of(m_claims, [messageId](const Claim& claim) {
    return claim.record.GetJSONObject("request")->GetIntList("messageId") == std::vector{messageId};
  });
}

std::vector<JSONObject> GiftClaims::Pending() {
  Load();
  std::vector<JSONObject> records;
  for (const Claim& claim : m_claims) records.push_back(claim.record);
  return records;
}

bool GiftClaims::Note(Claim claim, Answer answer) {
  m_claims.push_back(claim);
  Save();
  // The server may commit the claim in this very step, so the note cannot wait for the step's commit.
  if (!Preferences::Instance().Commit()) {
    Log::Warning("A claim waits until the saved game can be written");
    if (answer) answer(Outcome::Kept, JSONObject(""));
    return true;
  }
  if (Send(claim, answer)) return true;
  // Nothing went out, so nothing waits. Without a network the client has said why; with the server switched off the
  // claim is answered as refused, which is what became of it.
  std::erase_if(m_claims, [&claim](const Claim& kept) { return kept.Token() == claim.Token(); });
  Save();
  if (answer && Device::Instance().IsNetworkReachable()) answer(Outcome::Refused, JSONObject(""));
  return false;
}

bool GiftClaims::SendAgain(const Claim& claim, Answer answer) {
  if (Send(claim, answer)) return true;
  // It waits as it did. Without a network the client has said why.
  if (answer && Device::Instance().IsNetworkReachable()) answer(Outcome::Kept, JSONObject(""));
  return false;
}

bool GiftClaims::Send(const Claim& claim, Answer answer) {
  JSONObject request = *claim.record.GetJSONObject("request");
  request.Set("claim", claim.Token());
  // The client fails at once, calling back before it returns, when the server is switched off. Nothing went out then,
  // so nothing is heard: the claim is neither kept nor ended by it.
  const auto isSending = std::make_shared<bool>(true);
  std::optional<std::pair<bool, JSONObject>> early;
  const bool isSent = TQWWW::instance().Send(
      claim.record.GetString("path"), request,
      [this, token = claim.Token(), answer, isSending, &early](bool ok, const JSONObject& reply) {
        if (*isSending) return early.emplace(ok, reply), void();
        Hear(token, ok, reply, answer);
      });
  *isSending = false;
  if (isSent && early) Hear(claim.Token(), early->first, early->second, answer);
  return isSent;
}

void GiftClaims::Hear(const std::string& token, bool ok, const JSONObject& reply, const Answer& answer) {
  const auto claim = std::ranges::find(m_claims, token, &Claim::Token);
  const bool isGranted = ok && reply.GetBoolean("success");
  if (claim != m_claims.end() && ok && (isGranted || EndsClaim(reply.GetInt("code")))) {
    const JSONObject record = claim->record;
    m_claims.erase(claim);
    Save();
    if (isGranted) {
      Granting.Emit(record);
      Grant(record, reply);
      Granted.Emit(record);
    } else if (reply.GetInt("code") == static_cast<int>(ReplyCode::NotFound)) {
      DropMessages(record);
    }
  }
  const bool isKept = std::ranges::find(m_claims, token, &Claim::Token) != m_claims.end();
  if (answer) answer(isGranted ? Outcome::Granted : isKept ? Outcome::Kept : Outcome::Refused, reply);
}

void GiftClaims::Save() const {
  JsonList list;
  for (const Claim& claim : m_claims) list.emplace_back(claim.record);
  SaveJson(Config::SAVE_GIFT_CLAIMS_KEY, std::move(list));
}

}  // namespace torqlet
