#pragma once

#include <memory>
#include <string>

#include "data/records/PvpDeck.h"

namespace torqlet {

/// The opponent that matchmaking found.
class PvpUser : public Nullable {
 public:
  explicit PvpUser(const JSONObject& data = {});

  int Score;
  std::string Nickname;
  std::string uid;
  /// The text of the stored deck.
  std::string PvpInfo;
  /// Set by GetDeck.
  std::shared_ptr<torqlet::TeamBuff> TeamBuff;

  /// Read on first use. Empty when the text holds no deck.
  const CarDeck& GetDeck();

 private:
  CarDeck m_deck;
};

}  // namespace torqlet
