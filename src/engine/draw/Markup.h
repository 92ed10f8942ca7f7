#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace torqlet {

struct ColoredText {
  std::string text;
  Color color;

  bool operator==(const ColoredText&) const = default;
};

/// Cuts a text at its colour tags: "[rrggbb]" or "[rrggbbaa]" starts a colour and "[-]" returns to the one before.
/// Any other bracket is ordinary text.
std::vector<ColoredText> ReadMarkup(std::string_view text, Color base);

}  // namespace torqlet
