#pragma once

#include <stdexcept>
#include <string>

#include "framework/formats/ReplyCode.h"

namespace torqlet::server {

using Code = ReplyCode;

/// Thrown to turn a request down. It undoes whatever the request has changed so far.
class Refusal : public std::runtime_error {
 public:
  Refusal(Code code, const std::string& reason) : std::runtime_error(reason), code(code) {}

  Code code;
};

}  // namespace torqlet::server
