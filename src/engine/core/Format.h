#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

namespace torqlet {

/// One argument of Format. It refers to a text without copying it.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(DateTime time) : value(time) {}
  FormatArgument(NamedEnum auto enumerator) : value(EnumName(enumerator)) {
    if (EnumName(enumerator).empty()) value = static_cast<std::int64_t>(enumerator);
  }

  std::variant<std::int64_t, float, double, std::string_view, DateTime> value;
};

/// What groups the thousands of a number and what marks its decimals, each a character in UTF-8. `after` follows
/// every character of a number written, so that a number written otherwise can be told from it; it is empty but in the
/// test language.
struct NumberMarks {
  std::string_view group = ",";
  std::string_view decimal = ".";
  std::string_view after;
};

/// One value in one style: `FormatValue(1234, "#,##0")`.
std::string FormatValue(FormatArgument argument, std::string_view style = {}, NumberMarks marks = {});

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments,
                       NumberMarks marks = {});

/// Fills the places "{0}" and "{1:style}" of a text that may come from a table; "{{" and "}}" are braces. A place that
/// is malformed or has no argument stays as it is. The result is the same in every region.
///
/// Styles of numbers: "D2" (at least two digits), "F1" (one decimal), "N0" (the same, with thousands grouped), or a
/// picture such as "#,##0", "0.#" or "00.000", where 0 is a digit always shown and # one shown when it matters. A
/// float counts with 7 significant digits and a double with 15; halves round away from zero.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace torqlet
