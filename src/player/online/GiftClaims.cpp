#include "player/online/GiftClaims.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/SavedSlice.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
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

void Grant(const JSONObject& claim, const JSONObject& reply) {
  if (claim.GetString("path") == Config::URL_PVP_RESULT) return PayForRace(*claim.GetJSONObject("request"), reply);
  if (const auto reward = claim.GetJSONObject("reward")) {
    TQUtil::ReceiveReward(RewardResult(*reward));
  } else if (claim.Has("pool")) {
    if (const auto pool = RewardPoolTable::GetData(claim.GetInt("pool"))) TQUtil::ReceiveRewardPool(pool);
  } else {
    for (const JSONObject& item : CouponItems(reply)) TQUtil::ReceiveReward(RewardResult(item));
  }
  if (const auto request = claim.GetJSONObject("request"); request && claim.GetString("path") != Config::URL_COUPON) {
    for (const int id : request->GetIntList("messageId").value_or(std::vector<int>())) {
      MessageManager::Instance().RemoveMessage(id);
    }
  }
}

}  // namespace

std::string GiftClaims::NewToken() {
  // The decoration's stream leaves the game's draws as they are.
  RandomSource& random = Random::Cosmetic();
  constexpr int kLargest = 1 << 30;
  return fmt::format("{:08x}{:08x}{:08x}", random.Range(0, kLargest), random.Range(0, kLargest),
                     random.Range(0, kLargest));
}

void GiftClaims::Load() {
  if (m_isLoaded) return;
  m_isLoaded = true;
  bool tookInTheLogin = false;
  LoadSavedList(Config::SAVE_GIFT_CLAIMS_KEY, [this, &tookInTheLogin](const JSONObject& entry) {
    const auto request = entry.GetJSONObject("request");
    if (entry.GetString("token").empty() || !request)
      throw std::invalid_argument("a claim without its token or request");
    // The requests of notes saved by earlier versions took in what was sent with them, the login's secret among it.
    JSONObject record = entry, asked = *request;
    for (const char* sent : {"claim", "game", "userId", "deviceToken"}) {
      tookInTheLogin |= asked.Has(sent);
      asked.Remove(sent);
    }
    m_claims.push_back({record.Set("request", asked)});
  });
  // Out of the store at once, not only at the next claim.
  if (tookInTheLogin) Save();
}

bool GiftClaims::ClaimMessage(int messageId, const JSONObject& reward, std::optional<int> poolId, Answer answer) {
  Load();
  const auto pending = std::ranges::find_if(m_claims, [messageId](const Claim& claim) {
    return claim.record.GetString("path") == Config::URL_MESSAGE_RECEIVE &&
           claim.record.GetJSONObject("request")->GetIntList("messageId") == std::vector{messageId};
  });
  if (pending != m_claims.end()) return Send(*pending, std::move(answer));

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
  if (pending != m_claims.end()) return Send(*pending, std::move(answer));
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
  // Nothing went out.
  std::erase_if(m_claims, [&claim](const Claim& kept) { return kept.Token() == claim.Token(); });
  Save();
  return false;
}

bool GiftClaims::Send(const Claim& claim, Answer answer) {
  JSONObject request = *claim.record.GetJSONObject("request");
  request.Set("claim", claim.Token());
  return TQWWW::instance().Send(
      claim.record.GetString("path"), request,
      [this, token = claim.Token(), answer](bool ok, const JSONObject& reply) { Hear(token, ok, reply, answer); });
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
