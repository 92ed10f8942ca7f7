#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

#include "data/Types.h"

namespace torqlet {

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

namespace TQUtil {

/// -1 for `None`.
inline float Operator(torqlet::Operator op, float x, float y) {
  switch (op) {
    case torqlet::Operator::Addition:
      return x + y;
    case torqlet::Operator::Subtraction:
      return x - y;
    case torqlet::Operator::Multiply:
      return x * y;
    case torqlet::Operator::Division:
      return x / y;
    default:
      return -1;
  }
}

}  // namespace TQUtil
}  // namespace torqlet
