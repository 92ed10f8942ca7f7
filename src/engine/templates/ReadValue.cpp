/*
 * Turns attribute text into basic values, or throws through FailRead with a message that quotes
 * both what was expected and what was found. Points and colours are split into words first, and
 * their numbers go through Read, so a bad number fails with the number's own message.
 */
#include "engine/templates/ReadValue.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/draw/Palette.h"

namespace torqlet {

void detail::FailRead(std::string_view expected, std::string_view text) {
  throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, text));
}

void detail::FailRead(std::span<const Enumerator> expected, std::string_view text) {
  std::vector<std::string_view> names;
  for (const Enumerator& enumerator : expected) names.push_back(enumerator.name);
  FailRead(fmt::format("one of {}", fmt::join(names, ", ")), text);
}

void ReadValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") detail::FailRead("true or false", text);
  value = text == "true";
}

void ReadValue(std::string_view text, std::string& value) {
  value = text;
}

void ReadValue(std::string_view text, std::string_view& value) {
  value = text;
}

void ReadValue(std::string_view text, Vec2& value) {
  const auto words = SplitWords(text);
  if (words.empty() || words.size() > 2) detail::FailRead("one or two numbers", text);
  // With one word, front and back are the same, so "3" gives (3, 3).
  value = {Read<float>(words.front()), Read<float>(words.back())};
}

void ReadValue(std::string_view text, Color& value) {
  const auto words = SplitWords(text);
  std::optional<Color> color;
  if (words.size() == 1 || words.size() == 2) {
    color = words[0].starts_with('#') ? Color::FromHex(words[0]) : ColorNamed(words[0]);
  }
  // Also reached with no words or more than two, as no colour is looked up then.
  if (!color) detail::FailRead("#rrggbb or a colour of the palette", text);
  value = words.size() == 2 ? color->WithAlpha(Read<float>(words[1])) : *color;
}

}  // namespace torqlet
