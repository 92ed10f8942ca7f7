#pragma once

#include <memory>

#include "ui/popup/PopupData.h"

namespace torqlet {

struct PvpRankingRewardData;

/// Has the weekly reward popup pay a band of the developer's choice, in place of the one that the mailbox holds.
struct PvpRankingRewardPopupData : PopupData {
  explicit PvpRankingRewardPopupData(std::shared_ptr<const torqlet::PvpRankingRewardData> band)
      : PvpRankingRewardData(std::move(band)) {}

  std::shared_ptr<const torqlet::PvpRankingRewardData> PvpRankingRewardData;
};

}  // namespace torqlet
