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
#include "game/GameLayer.h"
#include "game/race/BezierFollow.h"
#include "game/race/CarObject.h"
#include "game/race/TrackObject.h"
#include "game/race/WinningPost.h"
#include "player/online/GiftClaims.h"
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

bool IsSuccess(const HttpResponse& reply) {
  return reply.error.empty() && JSONObject(Envelope::DecodeReply(GameCipher(), reply.body)).GetBoolean("success");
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
  GiftClaims::Instance().Granted.Connect([this](const JSONObject& claim) { Grant(claim); });
  WinningPost::LapPaid().Connect(*this, [this](const CarObject& object) { SeeLapPaid(object); });
}

void Ledger::Open() {
  m_ticketsBefore = Wealth::Instance().PvpTicket();
  m_hasStartFailed = false;
}

void Ledger::Hear(const HttpRequest& request, const HttpResponse& reply, bool isDelivered) {
  const bool isSuccess = IsSuccess(reply);
  // A start that arrived twice failed only if the game did not hear the second reply succeed.
  if (request.url.ends_with(Config::URL_PVP_START)) m_hasStartFailed = !isDelivered || !isSuccess;
  if (!isSuccess || !request.body) return;
  const auto body = Envelope::Open(GameCipher(), *request.body);
  if (!body) return;
  for (std::string& race : RaceResultsOf(request.url, JSONObject(*body).GetString("claim"), m_untokened)) {
    m_committed.insert(std::move(race));
  }
  for (std::string& gift : GiftsOf(request.url, JSONObject(*body))) {
    Log::Debug("The server gives {} away{}", gift, isDelivered ? "" : ", and the reply is lost");
    m_committed.insert(std::move(gift));
  }
}

void Ledger::Grant(const JSONObject& claim) {
  for (const std::string& race : RaceResultsOf(claim.GetString("path"), claim.GetString("token"), m_untokened))
    ++m_granted[race];
  for (const std::string& gift : GiftsOf(claim)) {
    Log::Debug("The game pays {}", gift);
    ++m_granted[gift];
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
  const int tickets = Wealth::Instance().PvpTicket();
  if (m_hasStartFailed && tickets < m_ticketsBefore) {
    throw Violation(fmt::format("a PvP start that failed took the tickets from {} to {}", m_ticketsBefore, tickets));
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
