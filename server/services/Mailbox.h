#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "server/Item.h"
#include "server/services/Call.h"

/// Messages that each carry one item. A message can be received once, by its addressee, until it expires.
namespace torqlet::server::Mailbox {

struct Letter {
  /// Pairs of language and text. The game knows "ENGLISH", which it falls back on, "KOREAN", "CHINESE" (simplified),
  /// "CHINESE_TRADITIONAL", "THAI", "SPANISH", "ITALIAN" and "GERMAN".
  std::vector<std::pair<std::string, std::string>> texts;
  Item item;
  std::chrono::days lifetime = kMailLifetime;
};

void Send(Transaction& transaction, PlayerId player, const Letter& letter);
void SendWelcomeGift(Transaction& transaction, PlayerId player);
void DiscardExpired(Transaction& transaction);

Json GetMessages(Call& call);
Json Receive(Call& call);

}  // namespace torqlet::server::Mailbox
