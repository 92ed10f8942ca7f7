#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "framework/formats/JSONObject.h"

namespace torqlet::Velmora {

/// Loads a static table, assets/tables/NAME.tsv. A missing file changes nothing. A malformed file or a bad cell throws,
/// and the log names the table and the line.
class DataTable {
 public:
  virtual ~DataTable() = default;

  /// Built-in tables are never enciphered, whatever `useEncrypt` says.
  void LoadLocalFile(std::string_view tableName, bool useEncrypt = false);
  /// Prefers a downloaded copy, which is the JSON text {"NAME":[rows]}, enciphered if `useEncrypt` says so.
  void LoadFile(std::string_view tableName, bool useEncrypt);
  void LoadText(std::string_view text);

  /// Replaces the table's rows.
  virtual void InsertData(const std::vector<JSONObject>& datas) = 0;

 protected:
  /// How many rows InsertData has made, which tells where it stopped.
  virtual std::size_t RowCount() const = 0;

 private:
  void Load(std::string_view tableName, std::string_view text);
};

/// The same for a table of one row.
class DataTableSingle {
 public:
  virtual ~DataTableSingle() = default;

  void LoadLocalFile(std::string_view tableName, bool useEncrypt = false);

  virtual void InsertData(const JSONObject& data) = 0;
};

}  // namespace torqlet::Velmora
