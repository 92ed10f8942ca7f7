/*
 * Copies the advertising unit ids of both platforms from a table row.
 */
#include "data/tables/AdvertisementTable.h"

namespace torqlet {

void AdvertisementData::setDatas(const JSONObject& data) {
  AdmobUnitIDAos = data.GetString("AdmobUnitIDAos");
  AdmobUnitIDIos = data.GetString("AdmobUnitIDIos");
}

}  // namespace torqlet
