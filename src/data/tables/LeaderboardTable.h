#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "framework/tables/Table.h"

namespace torqlet {

TQ_ENUM(LeaderboardType, TimeAttackRanking, Playtime, WatchAD, FusionCar, GainRareCar, PvpRanking, None);

/// A leaderboard of the game server, and where the player's own score for it comes from.
struct LeaderboardData : KWEntity {
  torqlet::LeaderboardType LeaderboardType{};
  /// The board's id on the server.
  int LeaderboardID = 0;
  std::string BgSpriteName;

  /// 0 for a board that the server scores itself.
  double GetUploadScore() const;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct LeaderboardTable : Table<LeaderboardTable, LeaderboardData> {
  static constexpr std::string_view tableName = "Leaderboards";

  using Table::GetData;
  static RowPtr GetData(LeaderboardType type);
};

}  // namespace torqlet
