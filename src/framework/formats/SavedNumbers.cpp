/*
 * Reads numbers out of saved records and repairs those saved in another form. A whole number
 * already in range is returned unchanged; anything else goes through a double, is rounded and
 * clamped, and raises isMended. The flag is never lowered here, so a caller starts it at false and
 * can pass the same one through many reads.
 */
#include "framework/formats/SavedNumbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace torqlet {

namespace {

/// The member as a finite number, whether it was saved as one or as text; else the member is damaged.
double FiniteNumber(const JSONObject& record, std::string_view name) {
  const JsonValue* value = record.Get(name);
  const auto* whole = value ? value->As<std::int64_t>() : nullptr;
  const auto* text = value ? value->As<std::string>() : nullptr;
  // A missing member matches none of the cases and ends in the throw below, as does text that does
  // not parse.
  const std::optional<double> number = whole   ? static_cast<double>(*whole)
                                       : text  ? ParseNumber<double>(*text)
                                       : value ? value->ToDouble()
                                               : std::nullopt;
  if (!number || !std::isfinite(*number)) throw std::invalid_argument(Format("\"{0}\" is not a number", name));
  return *number;
}

const std::int64_t* SavedWhole(const JSONObject& record, std::string_view name) {
  const JsonValue* value = record.Get(name);
  return value ? value->As<std::int64_t>() : nullptr;
}

// Halves round away from zero, so 2.5 gives 3, and a negative number gives 0. The clamp must come
// before the cast, which is undefined for a double outside the range of the integer.
std::int64_t NearestAmount(double number) {
  // The largest double below 2^63.
  constexpr double kMost = 9.2233720368547748e18;
  return static_cast<std::int64_t>(std::clamp(std::round(number), 0.0, kMost));
}

}  // namespace

int MendInt(const JSONObject& record, std::string_view name, bool& isMended, int min, int max) {
  const double nearest =
      std::clamp(std::round(FiniteNumber(record, name)), static_cast<double>(min), static_cast<double>(max));
  const std::int64_t* whole = SavedWhole(record, name);
  // With a max of 100, a saved 120 gives 100 and is flagged; a saved 100 is not.
  if (!whole || static_cast<double>(*whole) != nearest) isMended = true;
  return static_cast<int>(nearest);
}

std::optional<std::int64_t> MendAmount(std::string_view text, bool& isMended) {
  // Tried as a whole number first because a double would blur large amounts: 9007199254740993
  // would come back as 9007199254740992. A negative one falls through and is mended to 0.
  if (const auto amount = ParseNumber<std::int64_t>(text); amount && *amount >= 0) return amount;
  const auto number = ParseNumber<double>(text);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  isMended = true;
  return NearestAmount(*number);
}

std::int64_t MendAmount(const JSONObject& record, std::string_view name, bool& isMended) {
  if (const std::int64_t* whole = SavedWhole(record, name); whole && *whole >= 0) return *whole;
  const double number = FiniteNumber(record, name);
  // Set only after FiniteNumber has returned, so a read that throws leaves the flag as it was.
  isMended = true;
  return NearestAmount(number);
}

}  // namespace torqlet
