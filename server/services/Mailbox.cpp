/*
 * Keeps messages with a gift attached until they expire or the player deletes them. Send stores
 * the texts as JSON together with an absolute expiry time, and GetMessages parses them back and
 * reports the time that is left. Receive marks gifts as accepted and can delete them in the same
 * step. Reading, accepting and discarding agree that a message ends at the very millisecond of
 * `expires_at`.
 */
#include "server/services/Mailbox.h"

#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "framework/formats/TextFile.h"
#include "server/protocol/Refusal.h"

namespace torqlet::server::Mailbox {
namespace {

constexpr const char* kSender = "Torqlet";
constexpr Item kWelcomeGift{ItemType::Diamond, 0, 50};
constexpr std::string_view kWelcomeFile = "text/Langs/mail.tsv";
constexpr std::string_view kWelcomeKey = "WelcomeMail";

/// The columns of the game's language files by the names that messages give languages. English comes last: older
/// games read every language they do not know as English, and the last one wins.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"KOR", "KOREAN"}, {"CHI_S", "CHINESE"}, {"CHI_T", "CHINESE_TRADITIONAL"},
    {"THA", "THAI"},   {"ESP", "SPANISH"},   {"ITA", "ITALIAN"},
    {"GER", "GERMAN"}, {"ENG", "ENGLISH"}};

/// The welcome in every language that the game's files give it in.
std::vector<std::pair<std::string, std::string>> WelcomeTexts() {
  const auto file = Assets::Instance().Read(kWelcomeFile);
  // The decltype names the type that TextsOfKey returns, so a file that cannot be read gives an
  // empty list of it. The error is logged, but the welcome gift is still sent, with no texts.
  const auto texts = file ? TextsOfKey(*file, kWelcomeKey) : decltype(TextsOfKey("", "")){};
  if (texts.empty()) Log::Error("The welcome message is missing from {}", kWelcomeFile);
  std::vector<std::pair<std::string, std::string>> letter;
  // Follows the order of kLanguages, not that of the file, which is what keeps English last.
  for (const auto& [column, language] : kLanguages) {
    const auto text = std::ranges::find(texts, column, [](const auto& entry) { return std::string_view(entry.first); });
    // A language without a column or with a blank cell is left out, so the game is not handed an
    // empty text.
    if (text != texts.end() && !text->second.empty()) letter.emplace_back(language, text->second);
  }
  return letter;
}

/// "days/hours/minutes/seconds"
std::string TimeLeft(Timestamp milliseconds) {
  // Splits off whole days and then the clock time: 93,784,000 ms is one day and 7,384 seconds,
  // written "1/2/3/4". A remainder below one second is dropped, so a message in its last second
  // shows "0/0/0/0".
  const std::chrono::milliseconds span(milliseconds);
  const auto days = std::chrono::floor<std::chrono::days>(span);
  const std::chrono::hh_mm_ss rest(span - days);
  return fmt::format("{}/{}/{}/{}", days.count(), rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

}  // namespace

void Send(Transaction& transaction, PlayerId player, const Letter& letter) {
  Json texts = Json::array();
  for (const auto& [language, text] : letter.texts) texts.push_back({{"lang", language}, {"text", text}});
  // The lifetime counts from the transaction's time: 30 days add 2,592,000,000 ms.
  transaction.database.Run(
      "INSERT INTO messages (player, texts, item_type, item_id, item_value, expires_at) VALUES (?, ?, ?, ?, ?, ?)",
      player, texts.dump(), static_cast<int>(letter.item.type), letter.item.id, letter.item.value,
      transaction.now + Milliseconds(letter.lifetime));
}

void SendWelcomeGift(Transaction& transaction, PlayerId player) {
  // Leaves the lifetime at the default that Letter gives it.
  Send(transaction, player, {.texts = WelcomeTexts(), .item = kWelcomeGift});
}

void DiscardExpired(Transaction& transaction) {
  // The exact opposite of the condition in GetMessages, so this removes only messages that players
  // can no longer see.
  transaction.database.Run("DELETE FROM messages WHERE expires_at <= ?", transaction.now);
}

Json GetMessages(Call& call) {
  Json messages = Json::array();
  // Accepted messages stay in the list, marked as such, until they are deleted or expire.
  Rows rows = call.database.Query(
      "SELECT id, texts, item_type, item_id, item_value, expires_at, accepted FROM messages "
      "WHERE player = ? AND expires_at > ? ORDER BY id",
      call.player, call.now);
  while (rows.Next()) {
    messages.push_back({{"id", rows.Integer(0)},
                        {"sender", kSender},
                        {"texts", Json::parse(rows.Text(1))},
                        {"itemType", rows.Integer(2)},
                        {"itemId", rows.Integer(3)},
                        {"itemValue", rows.Integer(4)},
                        {"expireTime", TimeLeft(rows.Integer(5) - call.now)},
                        {"accepted", rows.Integer(6) != 0}});
  }
  return messages;
}

// All or nothing: one id that is unknown, expired, accepted before or another player's throws, and
// the Refusal undoes the ids handled before it. An id given twice fails the second time for the
// same reason.
Json Receive(Call& call) {
  const bool deletes = call.fields.Flag("isDel");
  for (const std::int64_t id : call.fields.Integers("messageId")) {
    // Check and change are one statement. `NOT accepted` makes a second attempt change no row, so
    // a gift cannot be taken twice.
    if (!call.database.Run(
            "UPDATE messages SET accepted = 1 WHERE id = ? AND player = ? AND expires_at > ? AND NOT accepted", id,
            call.player, call.now)) {
      throw Refusal(Code::NotFound, "there is no such message");
    }
    // The id alone is enough, because the update above has just shown that the message belongs to
    // this player.
    if (deletes) call.database.Run("DELETE FROM messages WHERE id = ?", id);
  }
  return Json::object();
}

}  // namespace torqlet::server::Mailbox
