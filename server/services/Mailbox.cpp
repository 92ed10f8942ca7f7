#include "server/services/Mailbox.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "server/protocol/Refusal.h"

namespace torqlet::server::Mailbox {
namespace {

constexpr const char* kSender = "Torqlet";
constexpr Item kWelcomeGift{ItemType::Diamond, 0, 50};

/// "days/hours/minutes/seconds"
std::string TimeLeft(Timestamp milliseconds) {
  const std::chrono::milliseconds span(milliseconds);
  const auto days = std::chrono::floor<std::chrono::days>(span);
  const std::chrono::hh_mm_ss rest(span - days);
  return fmt::format("{}/{}/{}/{}", days.count(), rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

}  // namespace

void Send(Transaction& transaction, PlayerId player, const Letter& letter) {
  Json texts = Json::array();
  for (const auto& [language, text] : letter.texts) texts.push_back({{"lang", language}, {"text", text}});
  transaction.database.Run(
      "INSERT INTO messages (player, texts, item_type, item_id, item_value, expires_at) VALUES (?, ?, ?, ?, ?, ?)",
      player, texts.dump(), static_cast<int>(letter.item.type), letter.item.id, letter.item.value,
      transaction.now + Milliseconds(letter.lifetime));
}

void SendWelcomeGift(Transaction& transaction, PlayerId player) {
  Send(transaction, player,
       // English comes last: older games read every language they do not know as English, and the last one wins.
       {.texts = {{"KOREAN", "Torqlet에 오신 걸 환영해요!"},
                  {"CHINESE", "欢迎来到Torqlet！"},
                  {"CHINESE_TRADITIONAL", "歡迎來到Torqlet！"},
                  {"THAI", "ยินดีต้อนรับสู่ Torqlet!"},
                  {"SPANISH", "¡Te damos la bienvenida a Torqlet!"},
                  {"ITALIAN", "Benvenuto in Torqlet!"},
                  {"GERMAN", "Willkommen bei Torqlet!"},
                  {"ENGLISH", "Welcome to Torqlet!"}},
        .item = kWelcomeGift});
}

void DiscardExpired(Transaction& transaction) {
  transaction.database.Run("DELETE FROM messages WHERE expires_at <= ?", transaction.now);
}

Json GetMessages(Call& call) {
  Json messages = Json::array();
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

Json Receive(Call& call) {
  const bool deletes = call.fields.Flag("isDel");
  for (const std::int64_t id : call.fields.Integers("messageId")) {
    if (!call.database.Run(
            "UPDATE messages SET accepted = 1 WHERE id = ? AND player = ? AND expires_at > ? AND NOT accepted", id,
            call.player, call.now)) {
      throw Refusal(Code::NotFound, "there is no such message");
    }
    if (deletes) call.database.Run("DELETE FROM messages WHERE id = ?", id);
  }
  return Json::object();
}

}  // namespace torqlet::server::Mailbox
