#pragma once

#include <string>
#include <string_view>

#include "framework/tables/Table.h"

namespace torqlet {

/// A reward that stands for another pool, which opens when it is granted.
struct ItemData : KWEntity {
  std::string IconFileName;
  int RewardPoolID = 0;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct ItemTable : Table<ItemTable, ItemData> {
  static constexpr std::string_view tableName = "Items";
};

}  // namespace torqlet
