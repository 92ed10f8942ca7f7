#pragma once

#include <string>
#include <string_view>

#include "data/Types.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// A line of the commentator; its text is the row's description.
struct CasterData : KWEntity {
  std::string IconFileName;
  std::string Sound;
  torqlet::CasterTiriggerType CasterTiriggerType{};

 protected:
  void setDatas(const JSONObject& data) override;
};

struct CasterTable : Table<CasterTable, CasterData> {
  static constexpr std::string_view tableName = "Casters";

  /// Any line about that event, or none.
  static RowPtr RandomData(CasterTiriggerType type);
};

}  // namespace torqlet
