/*
 * Sends the PvP requests and turns the replies into callbacks. Whichever reply carries a score
 * passes it through TakeScore into PvpManager before the caller is told, so callbacks can read the
 * new score there. Match results go through GiftClaims instead of a plain request, because they
 * must survive a failed sending and be settled before the next match. The opponent search keeps
 * its progress in Runtime between requests.
 */
#include "modes/pvp/PvpRequests.h"

#include <algorithm>

#include "data/Numbers.h"
#include "data/records/PvpUser.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/PvpNpcTable.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "modes/pvp/PvpInfo.h"
#include "modes/pvp/PvpManager.h"
#include "net/Refusals.h"
#include "net/TQWWW.h"
#include "player/online/GiftClaims.h"

namespace torqlet {
namespace {

// Lives outside the call, so that a search with `isFirst` false goes on from where the last one
// stopped.
struct Search {
  /// The window that the next request uses.
  std::size_t m_pvpFindEnemyCount = 0;
};

// Row 0 gives "PvpNpc__0". Creating and deleting both derive the uid from the row's position, so
// the table must keep its order and length between the two.
std::string NpcUid(std::size_t row) {
  return "PvpNpc__" + std::to_string(row);
}

/// Whether the result carries a score.
bool TakeScore(const JSONObject& result) {
  // A reply without a score leaves the held one as it is, instead of overwriting it.
  if (!result.Has("score")) return false;
  PvpManager::SetPVP_SCORE(result.GetInt("score"));
  return true;
}

}  // namespace

void TQUtil::SetPvpInfo(const std::string& pvpInfo, std::function<void(bool)> callback) {
  TQWWW::instance().Send(Config::URL_SET_PVPINFO, {{"pvpInfo", pvpInfo}}, [callback](bool, const JSONObject& reply) {
    // Success is judged by the result alone: the server must return the deck's field, whatever the
    // transfer flag says.
    const auto result = TQWWW::ResultOf(reply);
    callback(result && result->Has("pvpInfo"));
  });
}

void TQUtil::PvpFindEnemy(int myScore, bool isFirst, std::function<void(bool, std::shared_ptr<PvpUser>)> callback) {
  const std::vector<int>& windows = ConfigTable::Get().PvpMatchScores;
  std::size_t& step = Runtime::Get<Search>().m_pvpFindEnemyCount;
  if (isFirst) step = 0;
  // All windows have been tried, or the table has none. This also ends the recursion below.
  if (step >= windows.size()) return callback(false, nullptr);

  // The step moves on before the request is sent, so the next attempt takes the next window. With
  // a score of 50 and a reach of 100 the server is asked for 0 to 150.
  const int reach = windows[step++];
  const JSONObject request{{"minScore", std::max(0, myScore - reach)},
                           {"maxScore", SaturatedSum(myScore, reach)},
                           {"listCount", 1},
                           {"data", false}};
  TQWWW::instance().Send(Config::URL_FIND_ENEMY, request, [myScore, callback](bool ok, const JSONObject& reply) {
    if (!ok) return;
    const auto found = TQWWW::ResultOf(reply).value_or(JSONObject()).GetJSONList("enemys");
    // Nobody in this window: `isFirst` is false here, since true would start again at the
    // narrowest window and never end.
    if (!found || found->empty()) return PvpFindEnemy(myScore, false, callback);
    callback(true, std::make_shared<PvpUser>(found->front()));
  });
}

void TQUtil::GetUserInfo(std::function<void(bool)> callback) {
  const JSONObject request{{"data", false}, {"pvpInfo", false}};
  TQWWW::instance().Send(Config::URL_GET_USERINFO, request, [callback](bool, const JSONObject& reply) {
    // The client has already handed the nickname on, as it does with every reply.
    const auto result = TQWWW::ResultOf(reply);
    // The score is stored even if the nickname is missing; the callback then hears false.
    const bool isComplete = result && TakeScore(*result) && result->Has("nickName");
    if (callback) callback(isComplete);
  });
}

void TQUtil::SetPvpResult(bool win, int knownBefore,
                          std::function<void(std::optional<PvpOutcome>, const PvpUncounted&)> callback) {
  const auto onAnswer = [win, knownBefore, callback](GiftClaims::Outcome outcome, const JSONObject& reply) {
    const auto result = TQWWW::ResultOf(reply);
    // Comes before the check of the callback, so the score is kept up to date even when nobody
    // listens, and before the outcome is worked out from it.
    if (result) TakeScore(*result);
    if (!callback) return;
    if (outcome != GiftClaims::Outcome::Granted) {
      return callback(std::nullopt, outcome == GiftClaims::Outcome::Kept ? KeptClaimText(reply, "PvpResultKept")
                                                                         : LangPack::Get("PvpResultNotSent"));
    }
    // Counted and paid, also by a server that says nothing more.
    const JSONObject counted = result.value_or(JSONObject());
    // The new score if the reply had one, or else the score still held.
    const int score = PvpManager::PVP_SCORE();
    // An older server says only the new score. The one known before holds unless the server has since moved it
    // the other way; then the match's own change does.
    const bool isKnownBeforeTrue = win ? knownBefore <= score : knownBefore >= score;
    const int fallback = isKnownBeforeTrue ? knownBefore
                         : win             ? score - Config::PVP_REWARD_WIN_TROPHY
                                           : SaturatedSum(score, Config::PVP_REWARD_LOSE_TROPHY);
    callback(PvpOutcome{.winningStreak = counted.GetInt("winningStreak"),
                        .scoreBefore = counted.Has("scoreBefore") ? counted.GetInt("scoreBefore") : fallback},
             "");
  };
  const bool isReachable = Device::Instance().IsNetworkReachable();
  // The match is recorded before the caller hears that there is no network, so it can wait there
  // to be sent again.
  GiftClaims::Instance().RecordPvpResult(win, onAnswer);
  if (!isReachable && callback) callback(std::nullopt, LangPack::Get("PvpResultNotSent"));
}

void TQUtil::SettleKeptPvpResults(std::function<void(const std::optional<PvpUncounted>&)> callback) {
  GiftClaims::Instance().Settle(
      Config::URL_PVP_RESULT,
      [](GiftClaims::Outcome, const JSONObject& reply) {
        // Each answer updates the score, not just the last one.
        if (const auto result = TQWWW::ResultOf(reply)) TakeScore(*result);
      },
      [callback](bool isSettled, const JSONObject& reply) {
        callback(isSettled ? std::nullopt : std::optional(KeptClaimText(reply, "PvpResultKept")));
      });
}

void TQUtil::GetNickname(const std::function<void(bool)>& /*callback*/) {
  TQWWW::instance().Send(Config::URL_GET_NICKNAME, {{"nickName", "1"}}, [](bool, const JSONObject& reply) {
    if (const auto result = TQWWW::ResultOf(reply)) Log::Debug("nickName: {}", result->GetString("nickName"));
  });
}

void TQUtil::CreatePvpNpcs() {
  JsonList npcs;
  for (const auto& row : PvpNpcTable::Datas()) {
    // The list's size before the row is added is the row's index, which DeletePvpNpcs counts
    // through again.
    npcs.emplace_back(JSONObject{{"uid", NpcUid(npcs.size())},
                                 {"nickName", row->Nickname},
                                 {"pvpInfo", CreatePvpNpcPvpInfo(row.get())},
                                 {"score", row->Trophy}});
  }
  TQWWW::instance().Send(Config::URL_PVP_CREATE_NPC, {{"npcs", npcs}});
}

void TQUtil::DeletePvpNpcs() {
  for (std::size_t row = 0; row < PvpNpcTable::Datas().size(); ++row) {
    // Sent again by the transport, it would find the opponent gone.
    TQWWW::instance().Send(Config::URL_PVP_DELETE_NPC, {{"uid", NpcUid(row)}, {"claim", GiftClaims::NewToken()}});
  }
}

}  // namespace torqlet
