#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Runtime.h"
#include "server/EmbeddedServer.h"
#include "server/protocol/Refusal.h"
#include "tests/server/client/BareClient.h"

namespace torqlet::server {

MATCHER_P(Is, code, "is the code " + std::to_string(static_cast<int>(code))) {
  return arg == static_cast<int>(code);
}

/// An embedded server on a new database, on a Monday morning, with the players Ann and Bob logged in and the computer
/// opponents Easy (300 trophies) and Hard (1150) in place of the game's.
class ServerTest : public testing::Test {
 protected:
  ServerTest();

  void Restart();
  /// Logged in from the device "device of NAME", and named.
  BareClient Join(const std::string& name);
  /// Every row of the database, as text.
  std::string Contents() const;

  Runtime runtime;
  VirtualClock& clock = VirtualClock::Install(DateTime(2026, 1, 5, 9));
  DataFolder folder;
  std::filesystem::path file = folder / "server.db";
  std::optional<EmbeddedServer> server;
  Transport transport = [this](const auto& path, const auto& body) { return server->Handle(path, body); };
  BareClient ann{transport};
  BareClient bob{transport};
};

/// That member of each element of a list.
Json Pluck(const Json& list, const char* member);

}  // namespace torqlet::server
