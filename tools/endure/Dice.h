#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Random.h"

namespace torqlet {

/// A tester's own chance, apart from the game's: the same seed makes the same choices.
class Dice : public RandomSource {
 public:
  explicit Dice(std::uint64_t seed) : RandomSource(seed) {}

  bool OneIn(int count) { return Range(0, count) == 0; }
  /// From 0 up to but not including `count`.
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(Range(0, static_cast<int>(count))); }

  /// There must be at least one item.
  template <class Items>
  auto Pick(const Items& items) {
    return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(Below(std::size(items))));
  }
};

}  // namespace torqlet
