#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/KWEntity.h"

namespace torqlet {

/// What the static tables share: rows in file order that never change, and lookups over them. A row stays valid for
/// whoever holds it, also when the table is loaded again.
///
///     struct FaqTable : Table<FaqTable, FaqData> {
///       static constexpr std::string_view tableName = "Faq";
///     };
template <class Self, class Row>
class Table : public Velmora::DataTable {
 public:
  using RowPtr = std::shared_ptr<const Row>;
  using Rows = std::vector<RowPtr>;

  static void Load() { Self().LoadLocalFile(Self::tableName); }

  static const Rows& Datas() { return Stored(); }

  /// The first row with that id, or none.
  static RowPtr GetData(int id) {
    return Find([id](const Row& row) { return row.id == id; });
  }

  template <class Predicate>
  static RowPtr Find(Predicate matches) {
    for (const RowPtr& row : Datas()) {
      if (matches(*row)) return row;
    }
    return nullptr;
  }

  template <class Predicate>
  static Rows FindAll(Predicate matches) {
    Rows found;
    for (const RowPtr& row : Datas()) {
      if (matches(*row)) found.push_back(row);
    }
    return found;
  }

  void InsertData(const std::vector<JSONObject>& datas) override {
    Stored().clear();
    for (const JSONObject& data : datas) {
      auto row = std::make_shared<Row>();
      row->Init(data);
      Stored().push_back(std::move(row));
    }
  }

 protected:
  static Rows& Stored() { return Runtime::Get<Store>().rows; }

 private:
  struct Store {
    Rows rows;
  };

  std::size_t RowCount() const override { return Datas().size(); }
};

}  // namespace torqlet
