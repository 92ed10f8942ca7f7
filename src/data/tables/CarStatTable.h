#pragma once

#include <string_view>
#include <vector>

#include "data/Numbers.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// The base stats of a car with drawn stats, one element for each grade from 0 (D) to 6 (SSS).
struct CarStatData : KWEntity {
  std::vector<int> StatGrade;
  std::vector<float> BaseSpeed;
  std::vector<float> BaseCornering;
  std::vector<float> BaseGear;
  std::vector<float> BaseGold;

  /// 0 for a grade that the row lacks.
  float GetBaseSpeed(int grade) const { return ElementOrZero(BaseSpeed, grade); }
  float GetBaseCornering(int grade) const { return ElementOrZero(BaseCornering, grade); }
  float GetBaseGear(int grade) const { return ElementOrZero(BaseGear, grade); }
  float GetBaseGold(int grade) const { return ElementOrZero(BaseGold, grade); }

  float GetMaxBaseSpeed() const { return LastOrZero(BaseSpeed); }
  float GetMaxBaseCornering() const { return LastOrZero(BaseCornering); }
  float GetMaxBaseGear() const { return LastOrZero(BaseGear); }
  float GetMaxBaseGold() const { return LastOrZero(BaseGold); }

 protected:
  void setDatas(const JSONObject& data) override;
};

struct CarStatTable : Table<CarStatTable, CarStatData> {
  static constexpr std::string_view tableName = "CarStats";
};

}  // namespace torqlet
