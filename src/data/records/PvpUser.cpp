/*
 * Keeps an opponent's deck as text and parses it when it is first asked for.
 */
#include "data/records/PvpUser.h"

#include <utility>

namespace torqlet {

PvpUser::PvpUser(const JSONObject& data)
    : Score(data.GetInt("score")),
      Nickname(data.GetString("nickName")),
      uid(data.GetString("uid")),
      PvpInfo(data.GetString("pvpInfo")) {}

const CarDeck& PvpUser::GetDeck() {
  // An empty map means "not read yet", so text that yields no cars is parsed again on each call.
  if (m_deck.empty()) {
    PvpDeck deck = TQUtil::DeserializePvpInfoB(PvpInfo, true);
    m_deck = std::move(deck.Cars);
    TeamBuff = std::move(deck.TeamBuff);
  }
  return m_deck;
}

}  // namespace torqlet
