#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"

namespace torqlet {

/// No text is set smaller than this, in design pixels.
inline constexpr float kSmallestFontSize = 14;

TQ_ENUM(TextAlign, Left, Center, Right);

/// How much of the spare room lies to the left of a text.
inline float ShareLeftOf(TextAlign align) {
  return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

/// What a text does about its box.
/// - Free: ignores it, and breaks only at line breaks.
/// - Wrap: breaks between words at its width, and is as tall as it needs.
/// - Shrink: wraps, and gets smaller until it fits both ways.
/// - Line: never wraps, and gets smaller until it fits.
/// - Ellipsis: like Line, and what still does not fit is cut off without complaint; for what players wrote.
TQ_ENUM(TextFit, Free, Wrap, Shrink, Line, Ellipsis);

struct TextStyle {
  /// One of `Typesetter::HasFont`'s names, or empty for the language's own.
  std::string font;
  float size = 20;
  Color color;
  /// How far the outline reaches beyond the letters.
  float outline = 0;
  Color outlineColor = kBlack;
  TextAlign align = TextAlign::Center;
  TextFit fit = TextFit::Free;
  /// A side of 0 sets no limit.
  Vec2 box{0, 0};
  /// Whether "[rrggbb]" and "[-]" change the colour.
  bool markup = true;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace torqlet
