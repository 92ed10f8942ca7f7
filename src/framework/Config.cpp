/*
 * Answers for values known only at run time: two switches kept in Runtime, which can be changed,
 * and deployment values read from Settings at each call.
 */
#include "framework/Config.h"

#include "engine/core/Runtime.h"
#include "engine/core/Settings.h"

namespace torqlet::Config {
namespace {

// Not saved: a new run starts from these defaults.
struct Switches {
  bool analytics = false;
  bool server = true;
};

}  // namespace

bool IsFirebaseEnabled() {
  return Runtime::Get<Switches>().analytics;
}

void SetFirebaseEnabled(bool enabled) {
  Runtime::Get<Switches>().analytics = enabled;
}

bool USE_WWW() {
  return Runtime::Get<Switches>().server;
}

void SetUseWww(bool enabled) {
  Runtime::Get<Switches>().server = enabled;
}

bool DEVELOPMENT() {
  return Settings::Instance().development;
}

const std::string& BASE_URL() {
  return Settings::Instance().serverUrl;
}

const std::string& CROSS_URL() {
  return Settings::Instance().crossUrl;
}

}  // namespace torqlet::Config
