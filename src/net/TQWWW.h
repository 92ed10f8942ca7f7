#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/formats/JSONObject.h"

namespace torqlet {

/// The one client of the game server. It adds the login to a request, seals and posts it, shows the busy indicator
/// meanwhile, and takes the login, the nickname and the server's time out of the reply before the caller sees it.
/// Requests run side by side and outlive the scene that sent them. Nothing of a request or a reply is logged.
class TQWWW : public Component {
  TQ_COMPONENT(TQWWW, Component);

 public:
  /// `ok` says that the transfer worked, not that the server agreed. Without it the reply has no data.
  using Callback = std::function<void(bool ok, const JSONObject& reply)>;
  using TextCallback = std::function<void(bool ok, const std::string& text)>;

  /// Who the server knows this device as. Never saved.
  struct Login {
    int iUserID = -1;
    std::optional<std::string> UID;
    std::optional<std::string> DeviceToken;
  };

  static TQWWW& instance();
  static void CreateInstance();
  static Login& login();
  static void ResetServerInstanceData();
  /// Emitted for every reply that carries the player's nickname.
  static Signal<const std::string&>& NicknameReceived();
  /// The object that a reply carries; none when the server refused or was not reached.
  static std::optional<JSONObject> ResultOf(const JSONObject& reply);
  /// While a callback runs with `ok` false: the HTTP status that the server answered with, or 0 when no server
  /// answered (no network, nothing listening, no reply in time).
  static int FailedStatus();
  /// The local time at that many seconds since 1970.
  static DateTime ToDateTime(double timestamp);

  void init() { isInit = true; }

  /// Without a network it shows an alert, returns false and never calls back.
  bool Send(std::string_view URL, JSONObject paramData = {}, Callback callback = {});
  /// Asks for the server's status. Without a network it calls back with failure.
  void SendNotLogin(Callback callback);
  /// Sets the server clock, Timef.
  void GetServerTime(std::function<void(bool ok)> callback);
  /// Asks the service named in the settings where this device is. Fails when none is named.
  void GetGeoIP(TextCallback callback);

  void AlertServerConnectError();
  /// Shows `text` in place of the warning that a failed transfer, whose callback is running, is about to show.
  void WarnInstead(std::string_view text);
  /// Drops that warning, for a screen that says why in a line of its own.
  void WarnNot();

  bool isInit = false;

 protected:
  void HandleCreated() override;

 private:
  void _send(std::string_view URL, JSONObject paramData, Callback callback);
  Routine GetTest(std::string URL, std::string data, Callback callback);
  Routine getGeoIP(TextCallback callback);
};

}  // namespace torqlet
