/*
 * Reads leaderboard rows, finds the row of a given board type, and works out the player's own
 * score for a board. The type read from the row selects the source of that score: the saved
 * preferences, the user's play time or one of the record counters.
 */
#include "data/tables/LeaderboardTable.h"

#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "framework/tables/Cells.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"

namespace torqlet {

void LeaderboardData::setDatas(const JSONObject& data) {
  LeaderboardType = Cells::Enum<torqlet::LeaderboardType>(data, "LeaderboardType");
  LeaderboardID = data.GetInt("LeaderboardID");
  BgSpriteName = data.GetString("BgSpriteName");
}

double LeaderboardData::GetUploadScore() const {
  switch (LeaderboardType) {
    case LeaderboardType::TimeAttackRanking:
      return Preferences::Instance().GetInt(Config::SAVE_TIME_ATTACK_HIGH_RANK_KEY);
    case LeaderboardType::Playtime:
      return TQUser::Instance().GetNowPlayTime();
    case LeaderboardType::WatchAD:
      return RecordManager::Instance().Get(RecordType::WatchAD);
    case LeaderboardType::FusionCar:
      return RecordManager::Instance().Get(RecordType::FusionCar);
    case LeaderboardType::GainRareCar:
      return RecordManager::Instance().Get(RecordType::GainRareCar);
    // PvpRanking and None have no source here and end up at 0.
    default:
      return 0;
  }
}

// The result is null when no row has this type, so test it before use.
LeaderboardTable::RowPtr LeaderboardTable::GetData(LeaderboardType type) {
  return Find([type](const LeaderboardData& board) { return board.LeaderboardType == type; });
}

}  // namespace torqlet
