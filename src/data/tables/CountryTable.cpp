/*
 * Maps three-letter country codes to continents, and uses that to decide from a
 * semicolon-separated geo-IP reply whether to open the service-end notice.
 */
#include "data/tables/CountryTable.h"

#include "engine/core/Strings.h"
#include "framework/tables/Cells.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

void CountryData::setDatas(const JSONObject& data) {
  ContinentCode = Cells::Enum<torqlet::ContinentCode>(data, "ContinentCode");
  TwoCountryCode = data.GetString("TwoCountryCode");
  ThreeCountryCode = data.GetString("ThreeCountryCode");
  CountryNum = data.GetInt("CountryNum");
}

ContinentCode CountryTable::GetContinentCode(std::string_view threeCode) {
  const RowPtr found = Find([threeCode](const CountryData& country) { return country.ThreeCountryCode == threeCode; });
  // An unknown code yields None, which is not Asia, so it opens no notice.
  return found ? found->ContinentCode : ContinentCode::None;
}

void CountryTable::CheckServiceEndCountry(std::string_view reply) {
  const auto fields = Split(reply, ';');
  // The three-letter code is the third field; a shorter reply is ignored, which also keeps the
  // index below valid.
  if (fields.size() < 3) return;
  const std::string_view country = fields[2];
  if (GetContinentCode(country) == ContinentCode::AS && country != "KOR") {
    PopupUI::ShowPopup(PopupType::GameServiceEndNoticePopup);
  }
}

}  // namespace torqlet
