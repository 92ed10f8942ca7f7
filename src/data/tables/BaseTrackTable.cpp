/*
 * Fills a track's display row: two image names as plain text, and the element through Cells::Enum.
 */
#include "data/tables/BaseTrackTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void BaseTrackData::setDatas(const JSONObject& data) {
  TrackResistanceIconName = data.GetString("TrackResistanceIconName");
  Elemental = Cells::Enum<torqlet::Elemental>(data, "Elemental");
  ImageFileName = data.GetString("ImageFileName");
}

}  // namespace torqlet
