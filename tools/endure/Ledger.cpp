#include "tools/endure/Ledger.h"

#include <fmt/format.h>

#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/Config.h"
#include "framework/GameCipher.h"
#include "framework/formats/Envelope.h"
#include "framework/formats/JSONObject.h"
#include "framework/formats/ReplyCode.h"
#include "game/GameLayer.h"
#include "game/race/BezierFollow.h"
#include "game/race/CarObject.h"
#include "game/race/TrackObject.h"
#include "game/race/WinningPost.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/online/GiftClaims.h"
#include "player/util/PvpPrizes.h"
#include "tools/endure/Invariants.h"

namespace torqlet {
namespace {

/// What a claim or its request gives away, by the server's own names of it.
std::vector<std::string> GiftsOf(const std::string& path, const JSONObject& request) {
  std::vector<std::string> gifts;
  if (path.ends_with(Config::URL_COUPON)) {
    gifts.push_back(fmt::format("coupon {}", Trim(request.GetString("code"))));
  } else if (path.ends_with(Config::URL_MESSAGE_RECEIVE)) {
    for (const int id : request.GetIntList("messageId").value_or(std::vector<int>())) {
      gifts.push_back(fmt::format("message {}", id));
    }
  }
  return gifts;
}

/// A match's result that the server counts, and changes the trophies for, and the game pays badges for, by the claim's
/// token: a request that arrives twice, or is sent again after a lost reply or a kill, is the same result. Each result
/// counted without a token is one of its own, which the game has no claim to pay it by: `untokened` counts them.
std::vector<std::string> RaceResultsOf(const std::string& path, const std::string& token, int& untokened) {
  if (!path.ends_with(Config::URL_PVP_RESULT)) return {};
  return {token.empty() ? fmt::format("race result #{} without a token", ++untokened)
                        : fmt::format("race result {}", token)};
}

std::vector<std::string> GiftsOf(const JSONObject& claim) {
  const auto request = claim.GetJSONObject("request");
  return request ? GiftsOf(claim.GetString("path"), *request) : std::vector<std::string>();
}

JSONObject ReplyOf(const HttpResponse& reply) {
  return reply.error.empty() ? JSONObject(Envelope::DecodeReply(GameCipher(), reply.body)) : JSONObject();
}

/// The wallet, by the name of each balance, and the cars held.
std::map<std::string, std::int64_t> Wallet() {
  const Wealth& wallet = Wealth::Instance();
  std::map<std::string, std::int64_t> held{{"gold", wallet.Gold()},
                                           {"diamonds", wallet.Diamond()},
                                           {"gems", wallet.Gem()},
                                           {"time-attack tickets", wallet.TimeAttackTicket()},
                                           {"PvP tickets", wallet.PvpTicket()},
                                           {"cars", static_cast<std::int64_t>(CarManager::Instance().Cars().size()) +
                                                        StorageManager::Instance().GetStorageCount()}};
  for (int team = 1; team <= Config::CONST_NIGHTMARE_TEAM_ID; ++team) {
    held[fmt::format("badges of team {}", team)] = wallet.GetTeamBadge(team);
  }
  return held;
}

/// The balance that a reward adds to; none for what the wallet does not hold (slots, boxes).
std::optional<std::string> BalanceOf(const RewardResult& reward) {
  switch (reward.RewardType) {
    case RewardType::Gold:
      return "gold";
    case RewardType::Diamond:
      return "diamonds";
    case RewardType::Gem:
      return "gems";
    case RewardType::TimeAttackTicket:
      return "time-attack tickets";
    case RewardType::Car:
      return "cars";
    case RewardType::TeamBadge:
      return fmt::format("badges of team {}", reward.ID);
    default:
      return std::nullopt;
  }
}

}  // namespace

Ledger::Ledger(Installation& installation) : m_installation(installation) {
  m_installation.started.emplace_back([this] { Watch(); });
  Watch();
}

void Ledger::Watch() {
  m_installation.Server().heard = [this](const HttpRequest& request, const HttpResponse& reply, bool isDelivered) {
    Hear(request, reply, isDelivered);
  };
  // A start failed unless the game got a reply that it succeeded: a refusal, a server that is down or a lost reply
  // fail it, and a start that arrived twice counts by the reply that the game got.
  m_installation.Server().delivered = [this](const HttpRequest& request, const HttpResponse& answer) {
    if (request.url.ends_with(Config::URL_PVP_START))
      ++(ReplyOf(answer).GetBoolean("success") ? m_goodStarts : m_failedStarts);
  };
  GiftClaims::Instance().Granting.Connect([this](const JSONObject&) { m_walletBefore = Wallet(); });
  GiftClaims::Instance().Granted.Connect([this](const JSONObject& claim) { Grant(claim); });
  WinningPost::LapPaid().Connect(*this, [this](const CarObject& object) { SeeLapPaid(object); });
}

void Ledger::Open() {
  m_ticketsBefore = Wealth::Instance().PvpTicket();
  m_failedStarts = m_goodStarts = 0;
}

void Ledger::Hear(const HttpRequest& request, const HttpResponse& reply, bool isDelivered) {
  const JSONObject answer = ReplyOf(reply);
  const bool isSuccess = answer.GetBoolean("success");
  if (!request.body) return;
  const auto body = Envelope::Open(GameCipher(), *request.body);
  if (!body) return;
  FollowMatch(request.url, JSONObject(*body), answer);
  if (!isSuccess) return;
  NoteGiven(request.url, JSONObject(*body), answer);
  for (std::string& race : RaceResultsOf(request.url, JSONObject(*body).GetString("claim"), m_untokened)) {
    m_committed.insert(std::move(race));
  }
  for (std::string& gift : GiftsOf(request.url, JSONObject(*body))) {
    Log::Debug("The server gives {} away{}", gift, isDelivered ? "" : ", and the reply is lost");
    m_committed.insert(std::move(gift));
  }
}

void Ledger::FollowMatch(const std::string& path, const JSONObject& request, const JSONObject& reply) {
  // The server counts a result against the match that it started last, and holds no match after counting one. So a
  // result that still waits to be counted when the next start is committed takes that match, whose own result is then
  // refused, or is refused itself: one race's trophies, badges and streak are lost either way.
  const bool isSuccess = reply.GetBoolean("success");
  if (path.ends_with(Config::URL_PVP_START) && isSuccess) {
    ++m_matches;
    for (const JSONObject& claim : GiftClaims::Instance().Pending()) {
      const std::string race = fmt::format("race result {}", claim.GetString("token"));
      if (claim.GetString("path") == Config::URL_PVP_RESULT && !m_committed.contains(race) && !m_fault)
        m_fault = fmt::format("PvP start {} was committed while {} still waited to be counted", m_matches, race);
    }
  } else if (path.ends_with(Config::URL_PVP_RESULT) && reply.Has("success") && !isSuccess &&
             reply.GetInt("code") == static_cast<int>(ReplyCode::NoMatchStarted) && !m_fault) {
    m_fault =
        fmt::format("race result {} of a match {} was refused with code {}: a later start had taken its match",
                    request.GetString("claim"), request.GetInt("result") == 1 ? "won" : "lost", reply.GetInt("code"));
  }
}

void Ledger::NoteGiven(const std::string& path, const JSONObject& request, const JSONObject& reply) {
  const auto result = reply.GetJSONObject("result");
  if (path.ends_with(Config::URL_MESSAGE_GET)) {
    for (const JSONObject& entry : reply.GetJSONList("result").value_or(std::vector<JSONObject>())) {
      m_given[fmt::format("message {}", entry.GetInt("id"))] = {RewardResult(entry)};
    }
  } else if (path.ends_with(Config::URL_COUPON) && result && result->Has("item")) {
    std::vector<RewardResult>& items = m_given[fmt::format("coupon {}", Trim(request.GetString("code")))];
    items.clear();
    for (const JSONObject& item :
         JSONObject(result->GetString("item")).GetJSONList("item").value_or(std::vector<JSONObject>())) {
      items.emplace_back(item);
    }
  }
}

void Ledger::Grant(const JSONObject& claim) {
  // What the wallet should have gained, balance by balance, by what the server gave. A pool draws at random, so only
  // the messages and coupons that name their items are weighed.
  std::map<std::string, std::int64_t> due;
  bool isWeighed = !claim.Has("pool");
  // A box or a slot takes a place in the garage, which may hold a car: the cars are weighed only without them.
  bool areCarsWeighed = true;
  for (const std::string& race : RaceResultsOf(claim.GetString("path"), claim.GetString("token"), m_untokened)) {
    ++m_granted[race];
    const auto request = claim.GetJSONObject("request");
    const bool win = request && request->GetInt("result") == 1;
    // At least the match's own badges; a winning streak adds some.
    isWeighed = false;
    const std::string badges = fmt::format("badges of team {}", Config::CONST_NIGHTMARE_TEAM_ID);
    const std::int64_t gained = Wallet()[badges] - m_walletBefore[badges];
    if (gained < PvpMatchBadges(win) && !m_fault) {
      m_fault = fmt::format("{} was paid {} badges, not the {} of a match {}", race, gained, PvpMatchBadges(win),
                            win ? "won" : "lost");
    }
  }
  for (const std::string& gift : GiftsOf(claim)) {
    Log::Debug("The game pays {}", gift);
    ++m_granted[gift];
    const auto given = m_given.find(gift);
    if (given == m_given.end()) {
      isWeighed = false;
      continue;
    }
    for (const RewardResult& item : given->second) {
      const auto balance = BalanceOf(item);
      if (balance) due[*balance] += item.Value;
      areCarsWeighed &= balance.has_value();
    }
  }
  if (!isWeighed || m_fault) return;
  const auto after = Wallet();
  for (const auto& [balance, before] : m_walletBefore) {
    if (balance == "cars" && !areCarsWeighed) continue;
    const std::int64_t gained = after.at(balance) - before;
    if (gained != due[balance]) {
      m_fault = fmt::format("{} was granted, but the {} went from {} to {}, where the server gave {}",
                            fmt::join(GiftsOf(claim), " and "), balance, before, after.at(balance), due[balance]);
      return;
    }
  }
}

void Ledger::SeeLapPaid(const CarObject& object) {
  // A dash skips the rest of a section, and it may run before the first lap: such a car is left out.
  const auto& skill = object.Car()->Skill;
  const TrackObject* track = GameLayer::Find() ? GameLayer::Find()->SelectTrackObject() : nullptr;
  if (m_fault || (skill && skill->SkillType == SkillType::Dash) || !track) return;
  // Each section adds one to the mileage, and a car is placed halfway along the first, where the start line lies.
  const float lap = static_cast<float>(track->GetRouteCount());
  if (object.BezierFollow().Mileage() < lap - 0.5f) {
    m_fault = fmt::format("a car was paid after {:.2f} of the {} sections of its first lap",
                          object.BezierFollow().Mileage(), lap);
  }
}

void Ledger::Check() {
  if (const auto fault = std::exchange(m_fault, std::nullopt)) throw Violation(*fault);
  // Each start that succeeded takes one ticket; one that failed takes none.
  const int tickets = Wealth::Instance().PvpTicket();
  if (m_failedStarts > 0 && tickets < m_ticketsBefore - m_goodStarts) {
    throw Violation(fmt::format("{} PvP starts that failed and {} that succeeded took the tickets from {} to {}",
                                m_failedStarts, m_goodStarts, m_ticketsBefore, tickets));
  }

  std::set<std::string> pending;
  for (const JSONObject& claim : GiftClaims::Instance().Pending()) {
    for (std::string& gift : GiftsOf(claim)) pending.insert(std::move(gift));
    for (std::string& race : RaceResultsOf(claim.GetString("path"), claim.GetString("token"), m_untokened)) {
      pending.insert(std::move(race));
    }
  }
  for (const auto& [gift, times] : m_granted) {
    if (!m_committed.contains(gift))
      throw Violation(fmt::format("{} was paid, but the server gave it to no one", gift));
    if (times > 1) throw Violation(fmt::format("{} was paid {} times", gift, times));
    if (pending.contains(gift)) throw Violation(fmt::format("{} was paid, and is claimed again", gift));
  }
  for (const std::string& gift : m_committed) {
    if (!m_granted.contains(gift) && !pending.contains(gift)) {
      throw Violation(fmt::format("the server gave {} away, but the game has neither paid nor claims it", gift));
    }
  }
}

}  // namespace torqlet
