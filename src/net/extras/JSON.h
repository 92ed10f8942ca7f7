#pragma once

#include <functional>
#include <string>

#include "framework/formats/JSONObject.h"
#include "net/extras/HttpManager.h"

namespace torqlet {

/// The base for web requests whose replies are JSON: their callback types and switches.
class JSON : public HttpManager {
 public:
  using CallbackJSON = std::function<void(HttpStatus httpStatus, const JSONObject& data)>;
  using CallbackJSONDetail =
      std::function<void(HttpStatus status, const std::string& text, const std::string& url, CallbackJSON callback)>;

  struct Options {
    bool userDummyData = false;
    bool useEncrypt = true;
    std::function<void(CallbackJSON)> retryFunction;
  };

  static Options& options() { return Runtime::Get<Options>(); }
};

}  // namespace torqlet
