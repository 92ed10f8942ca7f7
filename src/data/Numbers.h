#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <vector>

namespace torqlet {

// Arithmetic on numbers from tables, saves and other players, which stays defined whatever they are.

/// The nearest 32-bit value.
inline int SaturatedInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A sum that stops at the ends of its type instead of wrapping.
template <std::signed_integral T>
T SaturatedSum(T x, T y) {
  T sum = 0;
  if (!__builtin_add_overflow(x, y, &sum)) return sum;
  return y > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Towards zero, stopping at the ends of the range; 0 for what is not a number.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int FloorToInt(float value) {
  return TruncateToInt(std::floor(value));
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
