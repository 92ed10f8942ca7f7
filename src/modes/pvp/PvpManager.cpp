/*
 * Holds the server's view of the player's score and ranking for the rest of the game.
 * GetPvpRanking answers from memory or sends a request, whose reply TakeRanking stores before the
 * caller is told. Score listeners hear of a change through the signal.
 */
#include "modes/pvp/PvpManager.h"

#include <algorithm>

#include "data/records/LeaderBoardRanking.h"
#include "framework/Config.h"
#include "net/TQWWW.h"
#include "player/user/TQUser.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

void PvpManager::SetPVP_SCORE(int score) {
  Instance().m_pvpscore = std::max(0, score);
  OnChangePvpScore().Emit();
}

void PvpManager::GetPvpRanking(Action finished) {
  const double age = (DateTime::Now() - m_updateRankingTime).TotalSeconds();
  // Without an own rank the list does not count as fresh, so such a player asks the server at each
  // call. A negative age, after the clock was set back, also leads to a new request.
  if (MyPvpRank && !Ranking.empty() && age >= 0 && age <= UPDATE_RANKING_INTERVAL_SEC) return finished();

  TQWWW::instance().Send(Config::URL_PVP_RANKING, {}, [this, finished](bool ok, const JSONObject& reply) {
    // A reply without a result becomes an empty object, which clears both the own rank and the
    // list.
    if (ok) TakeRanking(TQWWW::ResultOf(reply).value_or(JSONObject()));
    finished();
  });
}

void PvpManager::TakeRanking(const JSONObject& result) {
  m_updateRankingTime = DateTime::Now();
  MyPvpRank = nullptr;
  if (const auto own = result.GetJSONObject("myRanking")) {
    MyPvpRank = std::make_shared<LeaderBoardRanking>(*own);
    MyPvpRank->SetMyNickname(TQUser::Instance().Nickname());
  }
  Ranking.clear();
  for (const JSONObject& entry : result.GetJSONList("ranking").value_or(std::vector<JSONObject>())) {
    Ranking.push_back(std::make_shared<LeaderBoardRanking>(entry));
  }
}

std::shared_ptr<LeaderBoardRanking> PvpManager::GetRanking(int rank) const {
  const auto found = std::ranges::find(Ranking, rank, &LeaderBoardRanking::Rank);
  return found == Ranking.end() ? nullptr : *found;
}

void TQUtil::ShowPvpRankingPopup() {
  PvpManager::Instance().GetPvpRanking([] { PopupUI::ShowPopup(PopupType::PvpRankingPopup); });
}

}  // namespace torqlet
