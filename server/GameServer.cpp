/*
 * Turns the sealed body of a request into a sealed reply. Handle finds the route, refuses a body
 * that is too large or does not open, parses the JSON and hands it to Serve, which checks the game
 * and the access, closes a week that is over and runs the route's handler in a store transaction.
 * What is thrown on the way decides the reply: a Refusal gives status 200 with a code and a
 * reason, a full disk likewise, and other failures give 500. The store's transactions fill `work`,
 * which travels back beside the reply.
 */
#include "server/GameServer.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/formats/Envelope.h"
#include "server/protocol/BoundedJson.h"
#include "server/protocol/Refusal.h"
#include "server/services/Accounts.h"
#include "server/services/Coupons.h"
#include "server/services/Leaderboards.h"
#include "server/services/Mailbox.h"
#include "server/services/Pvp.h"
#include "server/services/Status.h"
#include "server/storage/Receipts.h"

namespace torqlet::server {
namespace {

constexpr std::string_view kGameName = "torqlet";
constexpr std::string_view kBuiltInNpcs = "server/pvp-npcs.json";

// Anyone skips authentication; both others need a player, and NpcUploader also needs the server's
// allowNpcUpload option.
enum class Access { Anyone, Player, NpcUploader };
/// Whether a request changes what the server holds, and so keeps a receipt when it names a "claim".
enum class Kind { Reads, Changes };

std::string Refused(Code code, const std::string& reason) {
  return Json{{"success", false}, {"code", code}, {"reason", reason}}.dump();
}

}  // namespace

// One row of the path table. The defaults describe the commonest path: a player's small request
// that only reads. A path that changes something must say so, or a repeated request would be
// carried out again instead of being matched to a receipt.
struct GameServer::Route {
  std::string_view path;
  Json (*handler)(Call&);
  Access access = Access::Player;
  Kind kind = Kind::Reads;
  /// Of a path that changes, the members that its handler reads, and so a receipt's digest.
  std::array<const char*, 2> reads{};
  std::size_t largestBody = kSmallBody;
};

// Compares whole paths, so a trailing slash or a query finds nothing and gives null. The table is
// static, which keeps the returned pointer valid for the life of the program.
const GameServer::Route* GameServer::FindRoute(std::string_view path) {
  static constexpr Route kRoutes[] = {
      {"/game/status", Status::Get, Access::Anyone},
      {"/user/guest/login", Accounts::GuestLogin, Access::Anyone},
      {"/user/getName", Accounts::GetName},
      {"/user/setName", Accounts::SetName, Access::Player, Kind::Changes, {"nickName"}},
      {"/user/info", Accounts::GetInfo},
      {"/user/getCurrentTime", Status::GetCurrentTime},
      {"/user/dataBackup", Accounts::DataBackup, Access::Player, Kind::Changes, {"data"}, kLargestBody},
      {"/user/dataRestore", Accounts::DataRestore},
      {"/user/coupon", Coupons::Redeem, Access::Player, Kind::Changes, {"code"}},
      {"/user/setPvpInfo", Pvp::SetPvpInfo, Access::Player, Kind::Changes, {"pvpInfo"}, kLargestBody},
      {"/message/getMessage", Mailbox::GetMessages},
      {"/message/receive", Mailbox::Receive, Access::Player, Kind::Changes, {"messageId", "isDel"}},
      {"/leaderboard/get", Leaderboards::Get},
      {"/leaderboard/submitScore",
       Leaderboards::SubmitScore,
       Access::Player,
       Kind::Changes,
       {"leaderboardId", "score"}},
      {"/pvp/findEnemy", Pvp::FindEnemy},
      {"/pvp/start", Pvp::Start, Access::Player, Kind::Changes},
      {"/pvp/result", Pvp::Result, Access::Player, Kind::Changes, {"result"}},
      {"/pvp/ranking", Pvp::Ranking},
      {"/pvp/getInfo", Pvp::GetInfo},
      {"/pvp/createNPC", Pvp::CreateNpc, Access::NpcUploader, Kind::Changes, {"npcs"}, kLargestBody},
      {"/pvp/deleteNPC", Pvp::DeleteNpc, Access::NpcUploader, Kind::Changes, {"uid"}},
  };
  const Route* route = std::ranges::find(kRoutes, path, &Route::path);
  return route == std::end(kRoutes) ? nullptr : route;
}

// Answers for an unknown path too, with the small limit, so a caller can bound a body before it
// knows whether the path exists.
std::size_t GameServer::LargestBodyOf(std::string_view path) {
  const Route* route = FindRoute(path);
  return route ? route->largestBody : kSmallBody;
}

// m_store reads the clock from m_options, not from the parameter, which has been moved from by
// then; m_options must therefore stay declared before it. The size limit is widened to 64 bits
// before multiplying, since 2048 megabytes would already overflow an int.
GameServer::GameServer(const std::filesystem::path& database, const Settings& settings, Options options)
    : m_options(std::move(options)),
      m_cipher(settings.cipherPassphrase, settings.cipherSalt),
      m_store(std::make_unique<Store>(database, m_options.clock)),
      m_newPlayers(settings.serverNewPlayersPerHour),
      m_largestDatabase(std::int64_t{settings.serverDatabaseMegabytes} * 1024 * 1024) {}

GameServer::~GameServer() = default;

void GameServer::LoadBuiltInNpcs() {
  try {
    m_store->Transact([](Transaction& transaction) {
      // The flag is set in the same transaction that adds the opponents. A second start changes no
      // row and returns here, while a Refusal further down undoes the flag too, so that the next
      // start tries again.
      if (!transaction.database.Run("UPDATE game SET npcs_loaded = 1 WHERE NOT npcs_loaded")) return;
      const auto text = Assets::Instance().Read(kBuiltInNpcs);
      if (!text) throw Refusal(Code::NotFound, "the file is missing");
      // Told not to throw, the parser returns a discarded value for malformed text.
      const Json npcs = Json::parse(*text, nullptr, false);
      Pvp::AddNpcs(transaction, Fields(npcs));
    });
  } catch (const Refusal& refusal) {
    Log::Error("The computer opponents of {} were not loaded: {}", kBuiltInNpcs, refusal.what());
  }
}

void GameServer::ShareBetweenThreads() {
  m_store->ShareBetweenThreads();
}

// The checks run from cheap to dear: path, size, memory, and only then decryption and parsing.
// Without `hold` the two questions about memory are skipped; with it, a body of 65536 bytes first
// asks for 98304.
Response GameServer::Handle(std::string_view path, std::string_view body, std::string_view host,
                            const HoldMemory& hold) {
  const Route* route = FindRoute(path);
  if (!route) return Reject(404, "there is no such path");
  if (body.size() > route->largestBody) return Reject(413, "the body is too large");
  // What opening the envelope takes: the decoded ciphertext and the text, each at most 3/4 of the body.
  if (hold && !hold(body.size() / 4 * 6)) return Reject(503, "the server is busy");
  auto request = Envelope::Open(m_cipher, body);
  if (!request) return Reject(400, "the body is not a signed envelope");

  // Declared outside the try block, so that a request that throws after a transaction can still
  // report its work.
  std::chrono::nanoseconds work{};
  // Reads `work` by reference when it is called. In sealed(200, Serve(...)) the argument is
  // evaluated first, so the value is the one that Serve left.
  const auto sealed = [&](int status, const std::string& reply) {
    Response response = Seal(status, reply);
    response.work = work;
    return response;
  };
  try {
    Json members;
    const ParsedSize parsed = ParseBounded(*request, members);
    // Beside the text, its copy in the parsed form and the values, for as long as the request waits and is served.
    if (hold && !hold(parsed.bytes)) return Reject(503, "the server is busy");
    return sealed(200, Serve(*route, members, host, work));
  } catch (const Refusal& refusal) {
    // The transport worked, so the status stays 200, and the client learns of the refusal from
    // "success" and "code".
    return sealed(200, Refused(refusal.code, refusal.what()));
  } catch (const SQLite::Exception& error) {
    // Whatever the disk has no room for, as when another program has filled it.
    if ((error.getErrorCode() & 0xff) == SQLITE_FULL) return sealed(200, Refused(Code::ServerFull, "the disk is full"));
    // Failed does not know of `work`, so it is filled in here.
    Response response = Failed(route->path, error);
    response.work = work;
    return response;
  } catch (const std::exception& error) {
    Response response = Failed(route->path, error);
    response.work = work;
    return response;
  }
}

Response GameServer::Failed(std::string_view path, const std::exception& error) {
  // Take gives nothing when the minute's lines are used up. The failure then goes unlogged but is
  // counted, and the next line that is let through tells the number.
  if (const auto heldBack = m_failures.Take()) {
    Log::Error("{} failed: {}{}", path, error.what(),
               *heldBack > 0 ? fmt::format(" ({} failures before it were not logged)", *heldBack) : "");
  }
  // The reply carries no reason; the error's text goes to the log alone.
  return Seal(500, R"({"success":false})");
}

Response GameServer::Reject(int status, const std::string& reason) const {
  return Seal(status, Refused(Code::BadRequest, reason));
}

std::string GameServer::Serve(const Route& route, const Json& members, std::string_view host,
                              std::chrono::nanoseconds& work) {
  const Fields fields(members);
  if (fields.Text("game") != kGameName) throw Refusal(Code::BadRequest, "this is another game's server");
  if (route.access == Access::NpcUploader && !m_options.allowNpcUpload) {
    throw Refusal(Code::Forbidden, "this server takes no computer opponents");
  }
  // Only a request that changes something can have a claim; for one that reads it stays empty.
  const auto claim = route.kind == Kind::Changes ? Receipts::ClaimOf(members, route.reads) : std::nullopt;

  // Comes before the request's own transaction, so that the handler meets the new week.
  CloseWeekIfOver(work);
  Json reply{{"success", true}};
  m_store->Transact(
      [&](Transaction& transaction) {
        // Taken before authentication and the handler, so that growth caused by either counts.
        const std::int64_t sizeBefore = transaction.database.Bytes();
        Call call{transaction, fields, m_options.dice, m_newPlayers, host};
        // A path open to anyone leaves call.player as it was made, which the receipt test below
        // relies on.
        if (route.access != Access::Anyone) call.player = Accounts::Authenticate(call);
        const auto serve = [&] { return route.handler(call); };
        // The one way in for a guest has no player to keep a receipt for, and a repeat of it merely logs in again.
        const bool keepsReceipt = route.kind == Kind::Changes && call.player != 0;
        reply["result"] =
            keepsReceipt ? Receipts::Serve(transaction, call.player, route.path, claim, members, serve) : serve();
        // A database past its size may still change what it holds, but not grow.
        const std::int64_t size = transaction.database.Bytes();
        // Throwing inside the transaction undoes the handler's changes along with the receipt. A
        // request that leaves the size as it was passes even when the database is over its limit.
        if (size > sizeBefore && (size > m_largestDatabase || !transaction.database.HasRoomFor(size))) {
          throw Refusal(Code::ServerFull, "the server has no more room");
        }
      },
      &work, host);
  // Reached only once the transaction has returned without throwing, so a success is not reported
  // for changes that were undone.
  return reply.dump();
}

/// In a transaction of its own, which a refusal of the request that noticed the end cannot undo.
void GameServer::CloseWeekIfOver(std::chrono::nanoseconds& work) {
  // The cached end spares most requests a transaction. It starts at 0, so the first request after
  // a start goes on and reads the real end.
  if (m_store->Now() < m_weekEndsAt) return;
  Timestamp end = 0;
  m_store->Transact([&](Transaction& transaction) { end = Pvp::CloseWeekIfOver(transaction); }, &work);
  // Stored only after the transaction has succeeded: if it throws, the old end stays and the next
  // request tries again.
  m_weekEndsAt = end;
}

Response GameServer::Seal(int status, const std::string& reply) const {
  // Stamps the envelope with the store's time, so replies and stored data follow one clock.
  return {status, Envelope::Seal(m_cipher, reply, m_store->Now())};
}

}  // namespace torqlet::server
