#pragma once

#include <optional>
#include <vector>

namespace torqlet {

/// Draws one number and walks the rates, which are fractions of 1. Nothing is picked when the number lies beyond their
/// sum.
std::optional<int> WeightedIndex(const std::vector<float>& rates);

/// The value at the index picked, or 0 when there is none.
int WeightedPick(const std::vector<int>& values, const std::vector<float>& rates);

}  // namespace torqlet
