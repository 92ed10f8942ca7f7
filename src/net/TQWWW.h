#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/formats/JSONObject.h"

namespace torqlet {

/// The client of the game server.
class TQWWW {
 public:
  /// `ok` says that the transfer worked, not that the server agreed. Without it the reply has no data.
  using Callback = std::function<void(bool ok, const JSONObject& reply)>;

  /// Who the server knows this device as. Never saved.
  struct Login {
    int iUserID = -1;
    std::optional<std::string> UID;
    std::optional<std::string> DeviceToken;
  };

  static TQWWW& instance();
  static Login& login();
  static void ResetServerInstanceData();
  /// Emitted for every reply that carries the player's nickname.
  static Signal<const std::string&>& NicknameReceived();

  /// Without a network it shows an alert, returns false and never calls back.
  bool Send(std::string_view URL, JSONObject paramData = {}, Callback callback = {});
  /// Asks for the server's status. Without a network it calls back with failure.
  void SendNotLogin(Callback callback);
  /// Sets the server clock, Timef.
  void GetServerTime(std::function<void(bool ok)> callback);
  void GetGeoIP(std::function<void(bool ok, const std::string& text)> callback);
};

}  // namespace torqlet
