#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace torqlet {

/// An amount as the player's language writes it, with its thousands grouped: "107,996" and "822.8" in English,
/// "107.996" and "822,8" in German, Spanish and Italian. A fraction is rounded to at most `decimals` places and shows
/// only the places that matter.
std::string Amount(std::int64_t value);
std::string Amount(double value, int decimals);
inline std::string Amount(std::integral auto value) {
  return Amount(static_cast<std::int64_t>(value));
}
/// Fills the place "{0:0.#}" of a text, such as a table's "+{0:0.#}%", with the amount in the language's marks.
std::string FormatAmount(std::string_view format, double value);

}  // namespace torqlet
