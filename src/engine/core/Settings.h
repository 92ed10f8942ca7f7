#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torqlet {

/// What differs between deployments: the server, its secrets, links and ids. The defaults are in
/// assets/settings.json, whose keys are these members' names in snake case.
struct Settings {
  /// The defaults. Needs no Runtime.
  Settings();

  /// The settings of this run: the defaults, unless others were installed in the Runtime.
  static Settings& Instance();

  /// The defaults overridden by `file`, or without one by $XDG_CONFIG_HOME/torqlet/settings.json if that exists.
  /// Throws std::runtime_error, naming the file, the line and the key, for a mistake or an unreadable file.
  static Settings Load(const std::optional<std::filesystem::path>& file);

  /// Takes over the keys of one JSON object, or throws as Load does. `origin` names the text in errors.
  void Override(std::string_view json, std::string_view origin);

  bool UsesEmbeddedServer() const { return serverUrl.empty(); }

  /// Scheme and host, without a trailing slash. Empty for the embedded server.
  std::string serverUrl;
  /// Certificates to trust in place of the system's.
  std::string caFile;
  std::string cipherPassphrase;
  std::string cipherSalt;
  /// Shows the developer panel.
  bool development = false;

  std::string storeUrl;
  std::string updateUrl;
  std::string crossUrl;
  std::string supportEmail;
  std::string geoIpUrl;
  std::string adAppId;
  std::string adUnitId;
  std::string scramblerKey;

  /// What a standalone server lets one network address do: new players in an hour.
  int serverNewPlayersPerHour = 0;
  /// ... and requests in a second, on average over a second.
  int serverRequestsPerSecond = 0;
  /// Past this size the server's database takes nothing more; what it holds stays readable and changeable.
  int serverDatabaseMegabytes = 0;
};

}  // namespace torqlet
