#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torqlet::server {

/// What the head of a request says, once it has been found to be framed one way only.
///
/// httplib reads a head leniently: it takes a name with a blank before its colon, a bare LF, a length with a sign or a
/// list, and the first of two lengths. Whoever else reads the request on its way, a proxy in front of the server or the
/// client's own library, might read it otherwise and take the end of one request for a different place. So the head is
/// judged here first, strictly, and httplib only ever reads heads that any reader frames the same.
struct RequestHead {
  /// 0 when the request may go on; otherwise the status of the refusal, and why.
  int status = 0;
  std::string reason;
  std::string path;
  /// The Content-Length, or 0 without one.
  std::size_t length = 0;
};

/// At most this many fields in a head, this many bytes in a line and this many in all, as common servers allow.
constexpr std::size_t kMostFields = 100;
constexpr std::size_t kLongestLine = 8 * 1024;
constexpr std::size_t kLongestHead = 16 * 1024;

/// `head` is everything up to and with the empty line that ends it.
RequestHead JudgeHead(std::string_view head);

}  // namespace torqlet::server
