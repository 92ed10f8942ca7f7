/*
 * Carries out the operator's commands on the store. Each operation that takes input checks it
 * first and throws std::invalid_argument with a readable complaint; what has to be looked up in
 * the database is checked inside the transaction, where a throw abandons the changes made so far.
 * The mail commands share LetterOf, which checks a Mail and turns it into the letter that Mailbox
 * sends.
 */
#include "server/Administration.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "server/services/Coupons.h"
#include "server/services/Mailbox.h"
#include "server/services/Status.h"

namespace torqlet::server {
namespace {

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::invalid_argument(complaint);
}

/// A text that is not UTF-8 would spoil every reply that carries it.
void CheckText(const std::string& text) {
  Require(!Trim(text).empty(), "The text is empty.");
  try {
    // Dumping is done for its check alone: the JSON library throws a type_error on a string that
    // is not valid UTF-8.
    static_cast<void>(Json(text).dump());
  } catch (const Json::type_error&) {
    throw std::invalid_argument("The text is not UTF-8.");
  }
}

void CheckItem(const Item& item) {
  // These kinds name one particular thing, so their ids start at 1. For the others, such as Gold,
  // the default id 0 passes, and a negative id is refused for every kind.
  const bool needsId = item.type == ItemType::Car || item.type == ItemType::CarBox ||
                       item.type == ItemType::TeamBadge || item.type == ItemType::TrackSlot;
  Require(item.id >= (needsId ? 1 : 0), fmt::format("An item of the kind {} needs a valid id.", EnumName(item.type)));
  Require(item.value > 0, "An item needs an amount of 1 or more.");
}

bool IsVersion(std::string_view text) {
  const auto numbers = Split(text, '.');
  // Each part must fit 16 bits: "1.0.1" passes, "1.0" has too few parts and "1.0.70000" is out of
  // range.
  return numbers.size() == 3 && std::ranges::all_of(numbers, [](std::string_view number) {
           return ParseNumber<std::uint16_t>(number).has_value();
         });
}

Mailbox::Letter LetterOf(const Mail& mail) {
  CheckText(mail.text);
  CheckItem(mail.item);
  return {{{"ENGLISH", mail.text}}, mail.item, mail.lifetime};
}

}  // namespace

void Administration::SendMail(const std::string& player, const Mail& mail) {
  m_store.Transact([&](Transaction& transaction) {
    // A label is longer than any nickname, so at most one player matches.
    const auto id = transaction.database.QueryInteger(
        "SELECT id FROM players WHERE (label = upper(?1) OR nickname = ?1) AND device_hash NOT NULL", player);
    Require(id.has_value(), fmt::format("No player has the user label or nickname \"{}\".", player));
    Mailbox::Send(transaction, *id, LetterOf(mail));
  });
}

int Administration::SendMailToAll(const Mail& mail) {
  // Checked and built once, before the transaction, so a bad mail is refused before any player is
  // read.
  const Mailbox::Letter letter = LetterOf(mail);
  int sent = 0;
  m_store.Transact([&](Transaction& transaction) {
    Rows players = transaction.database.Query("SELECT id FROM players WHERE device_hash NOT NULL");
    // All letters go out in the one transaction: if one fails, nobody keeps a letter and no count
    // is returned.
    for (; players.Next(); ++sent) Mailbox::Send(transaction, players.Integer(0), letter);
  });
  return sent;
}

void Administration::AddCoupon(const std::string& code, const std::vector<Item>& items,
                               std::optional<std::chrono::days> lifetime) {
  CheckText(code);
  Require(!items.empty(), "A coupon needs at least one item.");
  std::ranges::for_each(items, CheckItem);
  m_store.Transact([&](Transaction& transaction) {
    // Without a lifetime there is no expiry time. With one, the days are converted to the
    // milliseconds in which the store's clock counts: 1 day adds 86400000.
    const auto expiresAt = lifetime ? std::optional(transaction.now + Milliseconds(*lifetime)) : std::nullopt;
    Require(Coupons::Add(transaction, code, items, expiresAt), fmt::format("The coupon \"{}\" exists already.", code));
  });
}

GameStatus Administration::Status() {
  GameStatus status;
  m_store.Transact([&](Transaction& transaction) { status = Status::Read(transaction); });
  return status;
}

void Administration::SetStatus(const GameStatus& status) {
  Require(IsVersion(status.lowestVersion), "A version is three numbers, such as 1.0.1.");
  // No message means that the game is open; a message that is present but blank is refused.
  if (status.maintenance) CheckText(*status.maintenance);
  m_store.Transact([&](Transaction& transaction) { Status::Write(transaction, status); });
}

}  // namespace torqlet::server
