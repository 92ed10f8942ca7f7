#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace torqlet {

/// The values of `--name` variables, by their names without the dashes.
using StyleVariables = std::map<std::string, std::string, std::less<>>;

/// The variables that a `style` attribute declares.
StyleVariables ReadStyleVariables(std::string_view style);

/// The game's named colours, from art/parts/palette.svg, so that pictures and templates cannot drift apart.
class Palette {
 public:
  Palette();

  static const Palette& Instance();

  const StyleVariables& Variables() const { return m_variables; }
  /// The colour of every outline.
  Color Ink() const { return m_ink; }

 private:
  StyleVariables m_variables;
  Color m_ink;
};

/// A colour of the palette ("ink", "team3"), or nothing.
std::optional<Color> ColorNamed(std::string_view name);

}  // namespace torqlet
