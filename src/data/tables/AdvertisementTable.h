/*
 * Declares a table row that holds an advertising unit id for each platform, and the table of such
 * rows, which is named by tableName.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/tables/Table.h"

namespace torqlet {

/// An advertising unit on each platform.
struct AdvertisementData : KWEntity {
  std::string AdmobUnitIDAos;
  std::string AdmobUnitIDIos;

  const std::string& UnitID() const { return AdmobUnitIDAos; }

 protected:
  void setDatas(const JSONObject& data) override;
};

struct AdvertisementTable : Table<AdvertisementTable, AdvertisementData> {
  static constexpr std::string_view tableName = "Advertisements";
};

}  // namespace torqlet
