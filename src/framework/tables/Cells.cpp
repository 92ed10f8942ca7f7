/*
 * Turns slash-separated and other special cells into values. Strings does the splitting for all
 * the lists, and the number lists parse its items, leniently in Numbers and with a check
 * beforehand in StrictFloats.
 */
#include "framework/tables/Cells.h"

#include <fmt/format.h>

namespace torqlet::Cells {
namespace {

template <class T>
std::vector<T> Numbers(const JSONObject& row, std::string_view column) {
  std::vector<T> numbers;
  // A bad item keeps its place, so later positions do not shift: "1/x/3" gives 1, 0, 3.
  for (const std::string& item : Strings(row, column)) numbers.push_back(ParseNumber<T>(item).value_or(0));
  return numbers;
}

}  // namespace

bool Flag(const JSONObject& row, std::string_view column) {
  return row.GetInt(column) == 1;
}

Color Colour(const JSONObject& row, std::string_view column) {
  return Util::hexToColor(row.GetString(column));
}

std::vector<std::string> Strings(const JSONObject& row, std::string_view column) {
  const auto cell = row.FindString(column);
  if (!cell) return {};
  const auto items = Split(*cell, '/');
  return {items.begin(), items.end()};
}

std::vector<int> Ints(const JSONObject& row, std::string_view column) {
  return Numbers<int>(row, column);
}

std::vector<float> Floats(const JSONObject& row, std::string_view column) {
  return Numbers<float>(row, column);
}

std::vector<float> StrictFloats(const JSONObject& row, std::string_view column) {
  // Every item is tested before Floats parses them again, so its fallback to 0 cannot hide a bad
  // one. An absent column has no items and passes.
  for (const std::string& item : Strings(row, column)) {
    if (!ParseNumber<float>(item)) throw std::invalid_argument(fmt::format("\"{}\" in {} is no number", item, column));
  }
  return Floats(row, column);
}

}  // namespace torqlet::Cells
