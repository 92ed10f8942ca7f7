#pragma once

#include <map>
#include <optional>
#include <vector>

namespace torqlet {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Hands out rectangles of a square that never overlap, in rows of like height, and takes them back in any order.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : m_side(side), m_rows(side) {}

  std::optional<PixelRect> Take(int width, int height);
  void GiveBack(const PixelRect& rect);

 private:
  /// The free stretches of a line.
  class Spans {
   public:
    explicit Spans(int length) : m_free{{0, length}} {}

    std::optional<int> Take(int length);
    void GiveBack(int start, int length);

   private:
    std::map<int, int> m_free;
  };

  struct Shelf {
    int y, height;
    Spans columns;
    int taken = 0;
  };

  int m_side;
  Spans m_rows;
  std::vector<Shelf> m_shelves;
};

}  // namespace torqlet
