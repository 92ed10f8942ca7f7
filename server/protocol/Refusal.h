#pragma once

#include <stdexcept>
#include <string>

namespace torqlet::server {

/// The "code" of a reply whose "success" is false. The game has a "CouponError_" text for each of the first five.
enum class Code {
  UnknownCoupon = 1,
  UsedCoupon = 2,
  ExpiredCoupon = 3,
  BadRequest = 4,
  NotLoggedIn = 5,
  Forbidden = 6,
  NotFound = 7,
  BadNickname = 8,
  NicknameTaken = 9,
  NoMatchStarted = 10,
  ServerFull = 11,
  TooManyNewPlayers = 12,
};

/// Thrown to turn a request down. It undoes whatever the request has changed so far.
class Refusal : public std::runtime_error {
 public:
  Refusal(Code code, const std::string& reason) : std::runtime_error(reason), code(code) {}

  Code code;
};

}  // namespace torqlet::server
