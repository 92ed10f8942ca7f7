/*
 * Applies an operator held as data to two floats; x is the left operand, so 6 and 3 give 2 under
 * Division.
 */
#pragma once

#include "data/Types.h"

namespace torqlet::TQUtil {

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

}  // namespace torqlet::TQUtil
