#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace torqlet {

// Arithmetic on numbers from tables, saves and other players, which stays defined whatever they are.

inline int ClampToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Towards zero, stopping at the ends of the range; 0 for what is not a number.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int FloorToInt(float value) {
  return TruncateToInt(std::floor(value));
}

inline std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

template <class T>
T ElementOrZero(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

template <class T>
T LastOrZero(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

}  // namespace torqlet
