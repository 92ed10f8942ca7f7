#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "framework/formats/JSONObject.h"

namespace torqlet {

// The numbers of a saved record, read so that one of another form is repaired rather than lost.

/// A number that a record can repair: one saved as a fraction, as the text of a number, or beyond the range is brought
/// to the nearest whole number in the range, and `isMended` is set. Throws std::invalid_argument, as RequireInt does,
/// when the member is missing or no number at all, and for one that is not finite ("inf", "nan"). An id names a table
/// row, which is never guessed: ids take RequireInt.
int MendInt(const JSONObject& record, std::string_view name, bool& isMended, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max());
/// The same, never negative.
inline int MendCount(const JSONObject& record, std::string_view name, bool& isMended,
                     int max = std::numeric_limits<int>::max()) {
  return MendInt(record, name, isMended, 0, max);
}
/// An amount saved as text, as a balance: the same repairs, never negative; none when it is no number at all, or one
/// that is not finite.
std::optional<std::int64_t> MendAmount(std::string_view text, bool& isMended);
/// The same for a member of a record, which throws as MendInt does.
std::int64_t MendAmount(const JSONObject& record, std::string_view name, bool& isMended);

}  // namespace torqlet
