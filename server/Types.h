#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace torqlet::server {

using PlayerId = std::int64_t;

/// Milliseconds since 1970, UTC.
using Timestamp = std::int64_t;
using TimeSource = std::function<Timestamp()>;

/// Yields a number from 0 up to but not including `sides`.
using Dice = std::function<int(int sides)>;

constexpr Timestamp Milliseconds(std::chrono::milliseconds span) {
  return span.count();
}

/// How long a message waits in a mailbox unless its sender says otherwise.
inline constexpr std::chrono::days kMailLifetime{30};

/// An HTTP status and the body that goes with it.
struct Response {
  int status = 0;
  std::string body;
  /// The time that the request took of the one thread that runs the transactions.
  std::chrono::nanoseconds work{};
};

}  // namespace torqlet::server
