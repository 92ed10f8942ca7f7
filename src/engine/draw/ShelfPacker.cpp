/*
 * Packs rectangles into a square page on shelves of stepped heights. One kind of span list tracks
 * both the free columns of each shelf and the free rows of the page. Take opens a shelf when none
 * of the right height has room, and GiveBack closes it with its last picture, which frees its rows
 * for any height.
 */
#include "engine/draw/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace torqlet {
namespace {

/// Rounds up by at most a quarter, so that pictures of nearly the same height share a shelf.
int ShelfHeight(int height) {
  constexpr int kLeastStep = 8;
  // A height of 100 has a step of 64 / 4 = 16 and becomes 112.
  const int step = std::max(kLeastStep, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<int> ShelfPacker::Spans::Take(int length) {
  const auto span = std::ranges::find_if(m_free, [length](const auto& free) { return free.second >= length; });
  if (span == m_free.end()) return std::nullopt;
  const auto [start, available] = *span;
  m_free.erase(span);
  if (available > length) m_free.emplace(start + length, available - length);
  return start;
}

void ShelfPacker::Spans::GiveBack(int start, int length) {
  // Joins the free neighbours on both sides, so that free spans never touch: with 0 to 10 and 30
  // to 50 free, giving back 10 to 30 leaves one span of 50.
  if (const auto following = m_free.extract(start + length)) length += following.mapped();
  const auto after = m_free.lower_bound(start);
  if (after != m_free.begin() && std::prev(after)->first + std::prev(after)->second == start) {
    std::prev(after)->second += length;
  } else {
    m_free.emplace(start, length);
  }
}

std::optional<PixelRect> ShelfPacker::Take(int width, int height) {
  // Checked before a shelf is opened, which would otherwise stay empty and never be closed.
  if (width > m_side) return std::nullopt;
  const int shelfHeight = ShelfHeight(height);
  const auto takeFromShelves = [&](int wantedHeight) -> std::optional<PixelRect> {
    for (Shelf& shelf : m_shelves) {
      if (const auto x = shelf.height == wantedHeight ? shelf.columns.Take(width) : std::nullopt) {
        ++shelf.taken;
        return PixelRect{*x, shelf.y, width, height};
      }
    }
    return std::nullopt;
  };

  if (const auto place = takeFromShelves(shelfHeight)) return place;
  if (const auto y = m_rows.Take(shelfHeight)) {
    m_shelves.push_back({*y, shelfHeight, Spans(m_side), 0});
    return takeFromShelves(shelfHeight);
  }
  // One shelf of every height is more than a page holds, so the rows can run out while the shelves are nearly empty.
  for (int taller = ShelfHeight(shelfHeight + 1); taller <= m_side; taller = ShelfHeight(taller + 1)) {
    if (const auto place = takeFromShelves(taller)) return place;
  }
  return std::nullopt;
}

void ShelfPacker::GiveBack(const PixelRect& rect) {
  // The rect must be one that Take gave out, for its y alone finds the shelf.
  const auto shelf = std::ranges::find(m_shelves, rect.y, &Shelf::y);
  shelf->columns.GiveBack(rect.x, rect.width);
  if (--shelf->taken == 0) {
    m_rows.GiveBack(shelf->y, shelf->height);
    m_shelves.erase(shelf);
  }
}

}  // namespace torqlet
