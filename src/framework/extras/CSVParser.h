#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torqlet {

/// The base of a reader of plain comma-separated text, without quoting. The first line is the header.
class CSVParser {
 public:
  using Fields = std::vector<std::string>;

  virtual ~CSVParser() = default;

  virtual void Load() {}
  /// Reads the built-in text at that path.
  void LoadFile(std::string_view path);
  void LoadText(std::string_view text);

 protected:
  /// Gets each later line whose first field VarifyKey accepts.
  virtual void Parse(const Fields& /*inputData*/) {}
  virtual bool VarifyKey(std::string_view /*keyValue*/) { return true; }

  Fields _Header;

 private:
  void ParseData(Fields inputData, int lineCount);
};

}  // namespace torqlet
