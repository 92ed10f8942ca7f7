/*
 * Fills numbered places such as "{0:N2}" in a text with formatted values. FormatList finds the
 * places, Fill splits each into index and style, and FormatValue hands the argument to Writer,
 * which picks the form by type. A number with a usable style becomes a Decimal, is rounded as
 * digits, laid out by Write and given its marks last. A place that cannot be filled stays in the
 * text as it is.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Strings.h"

namespace torqlet {
namespace {

constexpr auto npos = std::string_view::npos;
// Enough digits to show a number as it was typed, without the noise of its binary form: 0.1f reads
// 0.1, not 0.10000000149.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

/// A number in decimal digits, so that it rounds as it reads: 2.675 gives 2.68.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;

  // The sign is cut from the text rather than by negating, which would overflow for the lowest
  // 64-bit number.
  explicit Decimal(std::int64_t number) : negative(number < 0), whole(std::to_string(number).substr(negative)) {}

  // Takes the digits from scientific notation and places the point by the exponent. 1234.5 has
  // exponent 3, so the point comes after 4 digits: "1234" and "5000...". 0.05 has exponent -2, so
  // the point is at -1: one zero goes in front, the whole part is empty and the fraction starts
  // "05".
  Decimal(double number, int significantDigits) : negative(number < 0) {
    std::string digits = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const std::size_t exponentMark = digits.find('e');
    const int point = *ParseNumber<int>(digits.substr(exponentMark + 1)) + 1;
    digits.erase(exponentMark).erase(1, 1);
    digits.insert(0, std::max(-point, 0), '0');
    digits.append(std::max(point - significantDigits, 0), '0');
    whole = digits.substr(0, std::max(point, 0));
    fraction = digits.substr(whole.size());
  }

  void RoundTo(std::size_t decimals) {
    // Halves round away from zero, as the sign is kept apart.
    const bool up = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    // A carry runs from the fraction into the whole part: 9.996 to two decimals turns "99" into
    // "00" and "9" into "0", then puts a 1 in front, for 10.00. An empty part passes the carry on,
    // so 0.5 without decimals gives 1.
    if (up && Increment(fraction) && Increment(whole)) whole.insert(0, 1, '1');
  }

  /// Returns the carry.
  static bool Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
      if (++*digit <= '9') return false;
      *digit = '0';
    }
    return true;
  }
};

struct NumberStyle {
  std::size_t minWhole = 1;
  std::size_t minDecimals = 0;
  std::size_t maxDecimals = 0;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

std::optional<NumberStyle> ReadLetterStyle(std::string_view style) {
  const auto digits = ParseNumber<std::uint8_t>(style.substr(1));
  // Other text after the letter means that this is no letter style, and the caller tries it as a
  // picture.
  if (!digits && style.size() > 1) return std::nullopt;
  const std::size_t decimals = digits.value_or(2);
  const auto is = [&](std::string_view letter) { return EqualsIgnoringCase(style.substr(0, 1), letter); };
  // For "D" the number is the least count of digits, so "D3" writes 7 as 007; for "F" and "N" it
  // is the count of decimals, 2 if absent.
  if (is("D")) return NumberStyle{.minWhole = std::max<std::size_t>(digits.value_or(1), 1)};
  if (is("F") || is("N")) return NumberStyle{.minDecimals = decimals, .maxDecimals = decimals, .grouped = is("N")};
  return std::nullopt;
}

std::optional<NumberStyle> ReadStyle(std::string_view style) {
  if (style.empty()) return std::nullopt;
  if (const auto letterStyle = ReadLetterStyle(style)) return letterStyle;
  const std::size_t first = style.find_first_of("0#.");
  if (first == npos) return std::nullopt;
  // The picture is the first unbroken run of "0", "#", "." and ","; the text on either side is
  // kept as prefix and suffix.
  const std::string_view picture = style.substr(first, style.find_first_not_of("0#.,", first) - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
  const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
  // In "#,##0.0#" the digits from the first "0" on are required, so at least one whole digit and
  // one decimal are shown, at most two decimals, with grouping. 1234.5 becomes 1,234.5.
  return NumberStyle{.minWhole = padded.size() - std::ranges::count(padded, ','),
                     .minDecimals = fraction.rfind('0') + 1,
                     .maxDecimals = fraction.size(),
                     .grouped = whole.find(',') != npos,
                     .prefix = style.substr(0, first),
                     .suffix = style.substr(first + picture.size())};
}

/// The digits, "-", "," and "." of a number written plainly, in the marks of `marks`.
std::string InMarks(std::string_view plain, NumberMarks marks) {
  std::string text;
  for (const char c : plain) {
    text += c == ',' ? marks.group : c == '.' ? marks.decimal : std::string_view(&c, 1);
    text += marks.after;
  }
  return text;
}

std::string Write(Decimal number, const NumberStyle& style, NumberMarks marks) {
  number.RoundTo(style.maxDecimals);
  auto& [negative, whole, fraction] = number;
  whole.erase(0, whole.find_first_not_of('0'));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  // Decided after rounding and the removal of zeros, so that -0.001 with two decimals shows as
  // 0.00 without a sign.
  const bool signShown = negative && !(whole.empty() && fraction.empty());

  if (whole.size() < style.minWhole) whole.insert(0, style.minWhole - whole.size(), '0');
  if (fraction.size() < style.minDecimals) fraction.resize(style.minDecimals, '0');
  // Goes from right to left, so that earlier commas do not shift the later positions: 1234567 gets
  // one at 4, then one at 1. The padding is already in place and is grouped too.
  for (std::size_t at = whole.size(); style.grouped && at > 3;) whole.insert(at -= 3, 1, ',');
  // The sign stands before the prefix: -5 in the style "$0" gives -$5. Prefix and suffix keep
  // their own characters, whatever the marks.
  return fmt::format("{}{}{}{}", signShown ? InMarks("-", marks) : "", style.prefix,
                     InMarks(fraction.empty() ? whole : whole + '.' + fraction, marks), style.suffix);
}

struct Writer {
  std::string_view style;
  NumberMarks marks;

  std::string operator()(std::int64_t number) const {
    const auto numberStyle = ReadStyle(style);
    return numberStyle ? Write(Decimal(number), *numberStyle, marks) : InMarks(std::to_string(number), marks);
  }
  std::string operator()(double number, int digits = kDoubleDigits) const {
    const auto numberStyle = ReadStyle(style);
    if (numberStyle && std::isfinite(number)) return Write(Decimal(number, digits), *numberStyle, marks);
    // The comparison turns negative zero into plain zero. Infinities and NaN come here even with a
    // style, as they have no digits to lay out, and skip the marks.
    const std::string text = fmt::format("{:.{}G}", number == 0 ? 0 : number, digits);
    return std::isfinite(number) ? InMarks(text, marks) : text;
  }
  std::string operator()(float number) const { return (*this)(number, kFloatDigits); }
  std::string operator()(std::string_view text) const { return std::string(text); }
  std::string operator()(DateTime time) const { return style.empty() ? time.ToString() : time.ToString(style); }
};

/// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<FormatArgument> arguments,
                                NumberMarks marks) {
  const std::size_t colon = place.find(':');
  const auto index = ParseNumber<std::size_t>(place.substr(0, colon));
  // Without a result the caller copies the brace as ordinary text, so a "{9}" with too few
  // arguments stays visible.
  if (!index || *index >= arguments.size()) return std::nullopt;
  return FormatValue(arguments.begin()[*index], colon == npos ? "" : place.substr(colon + 1), marks);
}

}  // namespace

std::string FormatValue(FormatArgument argument, std::string_view style, NumberMarks marks) {
  return std::visit(Writer{style, marks}, argument.value);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments, NumberMarks marks) {
  std::string text;
  while (!format.empty()) {
    // A doubled brace stands for a single one and never opens a place.
    const bool doubled = format.starts_with("{{") || format.starts_with("}}");
    const std::size_t close = !doubled && format.front() == '{' ? format.find('}') : npos;
    if (const auto filled = close == npos ? std::nullopt : Fill(format.substr(1, close - 1), arguments, marks)) {
      text += *filled;
      format.remove_prefix(close + 1);
    } else {
      text += format.front();
      format.remove_prefix(doubled ? 2 : 1);
    }
  }
  return text;
}

}  // namespace torqlet
