#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/formats/JSONObject.h"

namespace torqlet {

/// A table file that is not well formed.
struct TableError : std::runtime_error {
  TableError(const char* message, int lineNumber) : std::runtime_error(message), line(lineNumber) {}

  int line;
};

/// The rows of a tab-separated file whose first line names the columns. A cell is a number or a boolean where it reads
/// as one, and otherwise a text in which JSON's backslash escapes hold. A colour such as 008000 stays a text.
struct TableFile {
  /// Throws TableError.
  explicit TableFile(std::string_view text, char separator = '\t');

  std::vector<JSONObject> rows;
  /// The line of each row, counted from 1.
  std::vector<int> lines;
};

}  // namespace torqlet
