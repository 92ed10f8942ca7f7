/*
 * Counts in whole tenths of a unit, so that each step rounds down.
 */
#include "ui/widgets/text/ShortNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace torqlet {

std::string ShortNumber(double amount, NumberMarks marks) {
  std::string_view units = "MBTQ";
  double tenths = std::floor(amount / 100'000);
  // 12,345,678,901 starts as 123456 tenths of M and becomes 123 tenths of B, "12.3B". The last
  // unit stays however large the number.
  for (; tenths >= 10'000 && units.size() > 1; units.remove_prefix(1)) tenths = std::floor(tenths / 1000);
  std::string text = fmt::format("{}{}", tenths < 1000 ? tenths / 10 : std::floor(tenths / 10), units.front());
  std::ranges::replace(text, '.', marks.decimal);
  return text;
}

}  // namespace torqlet
