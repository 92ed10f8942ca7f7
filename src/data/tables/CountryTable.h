#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "framework/tables/Table.h"

namespace torqlet {

TQ_ENUM(ContinentCode, AF, NA, OC, AN, AS, EU, SA, None);

/// A country with its ISO 3166 codes and its continent.
struct CountryData : KWEntity {
  torqlet::ContinentCode ContinentCode{};
  std::string TwoCountryCode;
  std::string ThreeCountryCode;
  int CountryNum = 0;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct CountryTable : Table<CountryTable, CountryData> {
  static constexpr std::string_view tableName = "Countrys";

  /// None for an unknown code. Letter case matters.
  static ContinentCode GetContinentCode(std::string_view threeCode);
  /// Opens the service-end notice when a geo-IP reply ("1;JP;JPN;Japan") names a country of Asia other than Korea.
  static void CheckServiceEndCountry(std::string_view reply);
};

}  // namespace torqlet
