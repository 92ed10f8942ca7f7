/*
 * Reads list cells from a table row through the readers in Cells, and adds the difference between
 * no list and a list. The flat readers call Cells directly; the grouped ones share ReadGroups,
 * which cuts the cell at "|" first.
 */
#include "framework/extras/ListCells.h"

#include "framework/tables/Cells.h"

namespace torqlet::Util {
namespace {

// Cuts the cell into groups and lets `readList` cut each of them, so "1/2|3" read as whole numbers
// gives {1, 2} and {3}.
template <class T>
std::optional<Groups<T>> ReadGroups(const JSONObject& data, std::string_view key,
                                    std::vector<T> (*readList)(const JSONObject&, std::string_view)) {
  const auto cell = data.FindString(key);
  if (!cell) return std::nullopt;
  Groups<T> groups;
  // The readers take a row and a column, not bare text, so each group is wrapped in a temporary
  // row under the same key.
  for (const std::string_view group : Split(*cell, '|')) groups.push_back(readList(JSONObject().Set(key, group), key));
  return groups;
}

}  // namespace

std::optional<std::vector<int>> ParseIntList(const JSONObject& data, std::string_view key) {
  // GetString makes an absent column look like an empty cell, so one test covers both.
  return data.GetString(key).empty() ? std::nullopt : std::optional(Cells::Ints(data, key));
}

std::optional<std::vector<std::string>> ParseStringList(const JSONObject& data, std::string_view key) {
  return data.GetString(key).empty() ? std::nullopt : std::optional(Cells::Strings(data, key));
}

std::optional<std::vector<float>> ParseFloatList(const JSONObject& data, std::string_view key) {
  // FindString tells an absent column from an empty cell, and the empty cell goes on to the
  // reader.
  return data.FindString(key) ? std::optional(Cells::Floats(data, key)) : std::nullopt;
}

std::optional<Groups<int>> ParseIntList2d(const JSONObject& data, std::string_view key) {
  return ReadGroups(data, key, Cells::Ints);
}

std::optional<Groups<float>> ParseFloatList2d(const JSONObject& data, std::string_view key) {
  return ReadGroups(data, key, Cells::Floats);
}

std::optional<Groups<std::string>> ParseStringList2d(const JSONObject& data, std::string_view key) {
  return ReadGroups(data, key, Cells::Strings);
}

}  // namespace torqlet::Util
