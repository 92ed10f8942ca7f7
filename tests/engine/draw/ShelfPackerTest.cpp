/*
 * Takes and gives back random rectangles, checking bounds and overlaps, and then that the freed
 * space is whole again.
 */
#include "engine/draw/ShelfPacker.h"

#include <gtest/gtest.h>

#include <random>

namespace torqlet {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  // Strict comparisons, so rectangles that only share an edge do not count as overlapping.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPacker, NeverOverlapsAndIsWholeAgainOnceAllIsGivenBack) {
  constexpr int kSide = 256;
  ShelfPacker packer(kSide);
  std::mt19937 random(1);
  std::uniform_int_distribution<int> side(1, 70);
  std::vector<PixelRect> taken;

  for (int i = 0; i < 3000; ++i) {
    if (const auto rect = packer.Take(side(random), side(random))) {
      ASSERT_LE(std::max(rect->x + rect->width, rect->y + rect->height), kSide);
      for (const PixelRect& other : taken) ASSERT_FALSE(Overlap(*rect, other));
      taken.push_back(*rect);
    } else {
      // A refusal frees a random rectangle, which keeps the packer nearly full. Swapping it to the
      // end makes the removal cheap.
      std::swap(taken[random() % taken.size()], taken.back());
      packer.GiveBack(taken.back());
      taken.pop_back();
    }
  }
  for (const PixelRect& rect : taken) packer.GiveBack(rect);
  // Succeeds only if all the returned pieces have merged into one square.
  EXPECT_TRUE(packer.Take(kSide, kSide));
}

TEST(ShelfPacker, UsesATallerShelfOnceTheRowsRunOut) {
  ShelfPacker packer(64);
  ASSERT_TRUE(packer.Take(10, 64));
  // The first piece takes the full height, so this low one must share its shelf: 10 + 54 = 64
  // fills the width, and not even 1 more fits.
  EXPECT_TRUE(packer.Take(54, 8));
  EXPECT_FALSE(packer.Take(1, 8));
}

}  // namespace
}  // namespace torqlet
