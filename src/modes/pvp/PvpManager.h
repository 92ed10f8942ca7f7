#pragma once

#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

class JSONObject;
class LeaderBoardRanking;

/// The player's trophy score and the weekly ranking, as the server last told them. Neither is saved.
class PvpManager : public ZN_Singleton<PvpManager> {
 public:
  static constexpr int UPDATE_RANKING_INTERVAL_SEC = 180;

  static int PVP_SCORE() { return Instance().m_pvpscore; }
  /// Never stores less than 0.
  static void SetPVP_SCORE(int score);
  /// After every assignment.
  static Signal<>& OnChangePvpScore() { return Instance().m_scoreAssigned; }

  /// None until the player has raced this week.
  std::shared_ptr<LeaderBoardRanking> MyPvpRank;
  std::vector<std::shared_ptr<LeaderBoardRanking>> Ranking;

  /// Fetches the ranking unless it is fresh, and then calls back, even if the transfer failed and the old one stays.
  /// Without a network it does not.
  void GetPvpRanking(Action finished);
  std::shared_ptr<LeaderBoardRanking> GetRanking(int rank) const;

 private:
  void TakeRanking(const JSONObject& result);

  int m_pvpscore = 0;
  Signal<> m_scoreAssigned;
  DateTime m_updateRankingTime;
};

namespace TQUtil {

/// Opens the weekly ranking once it is there.
void ShowPvpRankingPopup();

}  // namespace TQUtil

}  // namespace torqlet
