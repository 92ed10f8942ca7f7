#pragma once

#include <string_view>

#include "data/Types.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// One quest of the chain, which starts at id 1.
struct QuestData : KWEntity {
  torqlet::QuestType QuestType{};
  int RewardPoolID = 0;
  int Goal = 0;
  /// Only events about this id count; with 0 all do.
  int TargetID = 0;
  /// The chain ends at 0 or less.
  int NextQuestID = 0;
  /// The quest may be skipped.
  bool Pass = false;
  bool ShortCut = false;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct QuestTable : Table<QuestTable, QuestData> {
  static constexpr std::string_view tableName = "Quests";
};

}  // namespace torqlet
