/*
 * Creates other players by sending sealed requests straight to the embedded server's handler, past
 * the running game. Each rival logs in, takes a nickname, submits a score to every leaderboard and
 * then plays its PvP races.
 */
#include "tools/drive/game/Rivals.h"

#include <stdexcept>

#include "data/tables/LeaderboardTable.h"
#include "engine/core/Runtime.h"
#include "framework/Config.h"
#include "framework/GameCipher.h"
#include "framework/formats/Envelope.h"
#include "framework/formats/JSONObject.h"
#include "server/EmbeddedServer.h"

namespace torqlet {
namespace {

/// One player's requests, sealed as the game seals them.
class RivalClient {
 public:
  // This first request carries only the game's name and the device. Its reply supplies the user id
  // and token that m_common adds to every later one.
  explicit RivalClient(const std::string& device) {
    const JSONObject login = Ask(Config::URL_GUEST_LOGIN, {{"udid", device}});
    m_common = {{"game", Config::GAME_NAME},
                {"userId", login.GetLong("userId")},
                {"deviceToken", login.GetString("deviceToken")}};
  }

  JSONObject Ask(std::string_view path, const JSONObject& members) const {
    JSONObject body = m_common;
    for (const auto& [name, value] : members.Data()) body.Set(name, value);
    const auto response =
        Runtime::Get<server::EmbeddedServer>().Handle(path, Envelope::Seal(GameCipher(), body.ToString(), 0));
    const JSONObject reply(Envelope::DecodeReply(GameCipher(), response.body));
    const auto result = reply.GetJSONObject("result");
    // A reply that claims success but has no result object counts as refused too.
    if (!reply.GetBoolean("success") || !result) {
      throw std::runtime_error(std::string(path) + " was refused: " + reply.ToString());
    }
    return *result;
  }

 private:
  JSONObject m_common{{"game", Config::GAME_NAME}};
};

}  // namespace

void AddRivals(const std::vector<Rival>& rivals) {
  for (const Rival& rival : rivals) {
    // The device follows from the nickname, so rivals with the same nickname log in as the same
    // device.
    const RivalClient client("rival device " + rival.nickname);
    client.Ask(Config::URL_SET_NICKNAME, {{"nickName", rival.nickname}});
    for (const auto& board : LeaderboardTable::Datas()) {
      client.Ask(Config::URL_LEADERBOARD_SUBMIT,
                 {{"leaderboardId", board->LeaderboardID}, {"score", JsonList{rival.score}}});
    }
    // Each win is a start followed by its result: three wins send six requests, and none send
    // nothing.
    for (int race = 0; race < rival.wins; ++race) {
      client.Ask(Config::URL_PVP_START, {});
      client.Ask(Config::URL_PVP_RESULT, {{"result", 1}});
    }
  }
}

}  // namespace torqlet
