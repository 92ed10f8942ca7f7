#pragma once

#include <vector>

namespace torqlet {

/// The decimal digits from the ones place up; a single 0 for zero and below.
inline std::vector<int> DigitsOf(int number) {
  std::vector<int> digits;
  for (; number > 0; number /= 10) digits.push_back(number % 10);
  if (digits.empty()) digits.push_back(0);
  return digits;
}

}  // namespace torqlet
