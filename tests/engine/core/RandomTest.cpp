/*
 * Checks that seeded numbers repeat and that integer ranges stop before their upper bound.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Runtime.h"

namespace torqlet {
namespace {

TEST(Random, DecorationDoesNotChangeASeededGame) {
  Runtime runtime;
  Random::Seed(7);
  const float undisturbed = Random::Value();
  Random::Seed(7);
  // Had this drawn from the seeded sequence, the next Value would be its second number.
  Random::Cosmetic().Value();
  EXPECT_EQ(Random::Value(), undisturbed);
}

TEST(Random, IntegerRangeLeavesOutItsUpperBound) {
  RandomSource source(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(source.Range(-2, 2));
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
  // Equal bounds return that bound, although the upper one is otherwise excluded.
  EXPECT_EQ(source.Range(3, 3), 3);
}

}  // namespace
}  // namespace torqlet
