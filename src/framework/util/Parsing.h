#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

namespace torqlet::Util {

/// The value of that name, in any letter case, or of that number. White space around it is ignored.
template <NamedEnum E>
std::optional<E> TryParse(std::string_view input) {
  if (const auto number = ParseNumber<std::int32_t>(input)) return static_cast<E>(*number);
  return EnumFromName<E>(Trim(input));
}

/// The same, but throws std::invalid_argument.
template <NamedEnum E>
E Parse(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("Input is undefined");
  if (const auto value = TryParse<E>(input)) return *value;
  throw std::invalid_argument("\"" + std::string(input) + "\" is none of " + EnumDeclaration(E{}));
}

/// Reads red, green and blue from six hexadecimal digits, and alpha when there are exactly eight. Every "#" is ignored.
/// Throws std::invalid_argument.
Color hexToColor(std::string_view hex);

/// Turns every backslash followed by "n" into a line break.
std::string WithLineBreaks(std::string text);

}  // namespace torqlet::Util
