#pragma once

#include <string>
#include <string_view>

#include "data/Types.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// How a time-attack track is shown before the race.
struct BaseTrackData : KWEntity {
  std::string TrackResistanceIconName;
  torqlet::Elemental Elemental{};
  std::string ImageFileName;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct BaseTrackTable : Table<BaseTrackTable, BaseTrackData> {
  static constexpr std::string_view tableName = "BaseTrack";
};

}  // namespace torqlet
