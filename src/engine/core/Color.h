#pragma once

#include <optional>
#include <string_view>

namespace torqlet {

/// Components from 0 to 1, not premultiplied. White unless said otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "rrggbb" or "rrggbbaa", with or without a leading "#".
  static std::optional<Color> FromHex(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

inline Color Lerp(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace torqlet
