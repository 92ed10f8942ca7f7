#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Strings.h"

/// How the text of a template's attribute becomes a value. Each reader throws std::invalid_argument, saying what it
/// expected.
namespace torqlet::detail {

[[noreturn]] void FailRead(std::string_view expected, std::string_view text);
[[noreturn]] void FailRead(std::span<const Enumerator> expected, std::string_view text);

}  // namespace torqlet::detail

namespace torqlet {

void ReadValue(std::string_view text, bool& value);
void ReadValue(std::string_view text, std::string& value);
/// Points into the template, which lasts as long as the run.
void ReadValue(std::string_view text, std::string_view& value);
/// "x y", or one number for both.
void ReadValue(std::string_view text, Vec2& value);
/// "#rrggbb", "#rrggbbaa" or a palette name, optionally followed by an alpha: "ink 0.5".
void ReadValue(std::string_view text, Color& value);

template <class T>
requires std::is_arithmetic_v<T>
void ReadValue(std::string_view text, T& value) {
  const auto number = ParseNumber<T>(text);
  if (!number) detail::FailRead(std::integral<T> ? "a whole number" : "a number", text);
  value = *number;
}

template <NamedEnum E>
void ReadValue(std::string_view text, E& value) {
  const auto named = EnumFromName<E>(text);
  if (!named) detail::FailRead(Enumerators<E>(), text);
  value = *named;
}

template <class T>
requires requires(T item) {
  ReadValue(std::string_view(), item);
}
void ReadValue(std::string_view text, std::optional<T>& value) {
  ReadValue(text, value.emplace());
}

/// Items are separated by commas if there are any, else by spaces.
template <class T>
requires requires(T item) {
  ReadValue(std::string_view(), item);
}
void ReadValue(std::string_view text, std::vector<T>& values) {
  for (const auto item : text.find(',') == text.npos ? SplitWords(text) : Split(text, ',')) {
    ReadValue(Trim(item), values.emplace_back());
  }
}

template <class T>
concept Readable = requires(T value) {
  ReadValue(std::string_view(), value);
};

template <Readable T>
T Read(std::string_view text) {
  T value{};
  ReadValue(text, value);
  return value;
}

}  // namespace torqlet
