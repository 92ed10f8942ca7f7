#pragma once

namespace torqlet {

/// The "code" of a reply whose "success" is false, as the server sends it and the game reads it. The game has a
/// "CouponError_" text for each of the first five.
enum class ReplyCode {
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

/// Whether asking again could not change a refusal of a claim: what it claims is not there for it. Any other refusal,
/// such as not being logged in or a full server, leaves the claim to be sent again. So does BadRequest: the game writes
/// a claim's request itself and never changes it, so the server says that when it holds the claim's token for a
/// request that it has already served, and what that paid is owed still.
constexpr bool EndsClaim(int code) {
  switch (static_cast<ReplyCode>(code)) {
    case ReplyCode::UnknownCoupon:
    case ReplyCode::UsedCoupon:
    case ReplyCode::ExpiredCoupon:
    case ReplyCode::NotFound:
    case ReplyCode::NoMatchStarted:
      return true;
    default:
      return false;
  }
}

}  // namespace torqlet
