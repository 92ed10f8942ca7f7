#pragma once

#include <string_view>

#include "framework/tables/Table.h"

namespace torqlet {

/// A help page: the name is its title and the description its text.
struct FaqData : KWEntity {
  /// The page shows the picture that explains team buffs.
  bool ViewBuffObject = false;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct FaqTable : Table<FaqTable, FaqData> {
  static constexpr std::string_view tableName = "Faq";
};

}  // namespace torqlet
