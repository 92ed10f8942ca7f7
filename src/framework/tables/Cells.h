#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "framework/formats/JSONObject.h"
#include "framework/util/Parsing.h"

/// Reads the cells of a table row that are more than a number or a text. Those that can fail throw
/// std::invalid_argument, which stops the load of the table.
namespace torqlet::Cells {

/// On exactly when the cell holds 1.
bool Flag(const JSONObject& row, std::string_view column);

/// Fails on an absent, empty or malformed cell.
Color Colour(const JSONObject& row, std::string_view column);

/// Fails on an absent or empty cell, and on an unknown name.
template <NamedEnum E>
E Enum(const JSONObject& row, std::string_view column) {
  return Util::Parse<E>(row.GetString(column));
}

/// The items between slashes: none for an absent column, one for an empty cell. An item that is no number reads as 0.
std::vector<std::string> Strings(const JSONObject& row, std::string_view column);
std::vector<int> Ints(const JSONObject& row, std::string_view column);
std::vector<float> Floats(const JSONObject& row, std::string_view column);

/// These fail on a bad item instead.
std::vector<float> StrictFloats(const JSONObject& row, std::string_view column);

template <NamedEnum E>
std::vector<E> Enums(const JSONObject& row, std::string_view column) {
  std::vector<E> values;
  for (const std::string& item : Strings(row, column)) values.push_back(Util::Parse<E>(item));
  return values;
}

}  // namespace torqlet::Cells
