#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class Sprite;

/// The base of the labels that cut their digits out of one sheet. Each child is a sprite of that sheet and shows one
/// place; a number with more places than children loses the highest.
class DigitSheetLabel : public Component {
  TQ_COMPONENT(DigitSheetLabel, Component);

 protected:
  struct Quad {
    float x;
    /// The part of the sheet, in fractions from its bottom left.
    Rect cell;
    Vec2 size;
  };

  /// Shows the quads on the first children, and shrinks the others to nothing.
  void ShowQuads(const std::vector<Quad>& quads) const;
  /// What a digit is narrower than the font's width, on either side.
  float Kerning(int digit) const { return digit < std::ssize(fontDefWidthPrefix) ? fontDefWidthPrefix[digit] : 0; }

 private:
  void SetKernings(std::vector<float> kernings) { fontDefWidthPrefix = std::move(kernings); }

  std::vector<float> fontDefWidthPrefix{-4, -9, -4, -5, -4, -4, -5, -3, -7, -2};
};

}  // namespace torqlet
