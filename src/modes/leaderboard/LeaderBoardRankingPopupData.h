/*
 * Hands one leaderboard's row from LeaderboardCell to LeaderBoardRankingPopup.
 */
#pragma once

#include <memory>

#include "ui/popup/PopupData.h"

namespace torqlet {

struct LeaderboardData;

struct LeaderBoardRankingPopupData : PopupData {
  explicit LeaderBoardRankingPopupData(std::shared_ptr<const torqlet::LeaderboardData> row)
      : LeaderboardData(std::move(row)) {}

  // Shares its name with the type, hence the torqlet:: qualifier.
  std::shared_ptr<const torqlet::LeaderboardData> LeaderboardData;
};

}  // namespace torqlet
