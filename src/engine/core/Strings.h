#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace torqlet {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string_view> SplitWords(std::string_view text);

/// Ignores the case of ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The number that the whole text spells, white space around it aside, in the same form in every region.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace torqlet
