/*
 * Registers and logs in players by device, and keeps their nicknames and backups. GuestLogin finds
 * or creates the player for a device identifier and issues a token, which Authenticate later
 * matches against its stored hash. The handlers after that work on `call.player`, and a Refusal
 * thrown along the way undoes the changes of its transaction.
 */
#include "server/services/Accounts.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Crypto.h"
#include "framework/formats/UserLabel.h"
#include "server/Nickname.h"
#include "server/protocol/Refusal.h"
#include "server/services/Mailbox.h"
#include "server/services/Pvp.h"

namespace torqlet::server::Accounts {
namespace {

// Written as hex, the token has 48 characters.
constexpr std::size_t kTokenBytes = 24;
constexpr std::size_t kLongestDeviceId = 256;

/// Both secrets are long and random, so a fast hash is enough to keep them from whoever reads the database.
std::string HashSecret(const std::string& secret) {
  // The prefix is part of each stored hash. Changing it would orphan every device and token
  // already in the database.
  return Crypto::ToHex(Crypto::Sha256("torqlet secret:" + secret));
}

std::string UidOf(PlayerId player) {
  return fmt::format("player-{}", player);
}

// The quota is charged before the first insert. The uid contains the row's id, which exists only
// once the row does, so it is filled in by a second statement.
PlayerId Register(Call& call, const std::string& deviceId) {
  call.newPlayers.Take(call.host, call.now, call.undo);
  call.database.Run("INSERT INTO players (device_hash, label, trophies) VALUES (?, ?, ?)", HashSecret(deviceId),
                    UserLabel(deviceId), Pvp::kStartingTrophies);
  const PlayerId player = call.database.LastInsertedId();
  call.database.Run("UPDATE players SET uid = ? WHERE id = ?", UidOf(player), player);
  Mailbox::SendWelcomeGift(call, player);
  return player;
}

// A player has no nickname until the first Rename, and the game is then sent null.
Json TextOrNull(const Rows& row, int column) {
  return row.IsNull(column) ? Json() : Json(row.Text(column));
}

}  // namespace

PlayerId Authenticate(Call& call) {
  if (call.fields.Has("userId") && call.fields.Has("deviceToken")) {
    const auto player =
        call.database.QueryInteger("SELECT id FROM players WHERE id = ? AND token_hash = ?",
                                   call.fields.Integer("userId"), HashSecret(call.fields.Text("deviceToken")));
    if (player) return *player;
  }
  // Missing credentials and a wrong pair end in the same refusal, so the reply does not tell which
  // it was.
  throw Refusal(Code::NotLoggedIn, "not logged in");
}

void Rename(Transaction& transaction, PlayerId player, const std::string& nickname) {
  if (!Nickname::IsAllowed(nickname)) throw Refusal(Code::BadNickname, "the nickname is not allowed");
  // The name goes in as typed; its key keeps out whatever would look the same on the boards.
  if (!transaction.database.Run("UPDATE OR IGNORE players SET nickname = ?, nickname_key = ? WHERE id = ?", nickname,
                                Nickname::Key(nickname), player)) {
    throw Refusal(Code::NicknameTaken, "the nickname is taken");
  }
}

// The same device gets the same player again, but with a fresh token. The new hash overwrites the
// old one, so an earlier token stops working at each login. The plain token exists only in this
// reply.
Json GuestLogin(Call& call) {
  const std::string& deviceId = call.fields.Text("udid", kLongestDeviceId);
  const auto known = call.database.QueryInteger("SELECT id FROM players WHERE device_hash = ?", HashSecret(deviceId));
  const PlayerId player = known ? *known : Register(call, deviceId);

  const std::string token = Crypto::ToHex(Crypto::RandomBytes(kTokenBytes));
  call.database.Run("UPDATE players SET token_hash = ? WHERE id = ?", HashSecret(token), player);
  return {{"userId", player}, {"uid", UidOf(player)}, {"deviceToken", token}};
}

Json GetName(Call& call) {
  Rows row = call.database.Query("SELECT nickname FROM players WHERE id = ?", call.player);
  // The result goes unchecked: this relies on `call.player` naming an existing row.
  row.Next();
  return {{"nickName", TextOrNull(row, 0)}};
}

Json SetName(Call& call) {
  Rename(call, call.player, call.fields.Text("nickName"));
  // Reads the name back inside the same transaction, so the reply shows what was stored.
  return GetName(call);
}

Json GetInfo(Call& call) {
  Rows row = call.database.Query("SELECT nickname, trophies, streak FROM players WHERE id = ?", call.player);
  row.Next();
  return {{"nickName", TextOrNull(row, 0)}, {"score", row.Integer(1)}, {"winningStreak", row.Integer(2)}};
}

Json DataBackup(Call& call) {
  // Replaces the earlier backup, so DataRestore has a single row to read.
  call.database.Run("REPLACE INTO backups VALUES (?, ?)", call.player, call.fields.Text("data"));
  return Json::object();
}

Json DataRestore(Call& call) {
  Rows row = call.database.Query("SELECT data FROM backups WHERE player = ?", call.player);
  if (!row.Next()) throw Refusal(Code::NotFound, "there is no backup");
  return {{"data", row.Text(0)}};
}

}  // namespace torqlet::server::Accounts
