/*
 * Builds a Settings object by laying JSON objects over one another: the constructor applies the
 * bundled defaults, and Load lays the keys of one file over them. Both go through Override, which
 * parses the text and hands each entry to Assign. Assign finds the member to write through two
 * tables that pair a JSON key with a member pointer; development alone is handled outside them.
 * The first fault ends Override with an exception, and entries taken over before it stay changed.
 * In Load that does no harm, because the half-filled object is a local that the exception
 * discards.
 */
#include "engine/core/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Runtime.h"

namespace torqlet {
namespace {

constexpr std::string_view kFileName = "settings.json";

struct TextSetting {
  std::string_view key;
  std::string Settings::*member;
  // When false, Assign refuses an empty text, so an override cannot blank the default.
  bool mayBeEmpty = true;
};

// A new text member needs a row here, or Assign answers that its key is not a setting.
constexpr TextSetting kTextSettings[] = {
    {"server_url", &Settings::serverUrl},
    {"ca_file", &Settings::caFile},
    {"cipher_passphrase", &Settings::cipherPassphrase, false},
    {"cipher_salt", &Settings::cipherSalt, false},
    {"store_url", &Settings::storeUrl},
    {"update_url", &Settings::updateUrl},
    {"cross_url", &Settings::crossUrl},
    {"support_email", &Settings::supportEmail},
    {"geo_ip_url", &Settings::geoIpUrl},
    {"ad_app_id", &Settings::adAppId},
    {"ad_unit_id", &Settings::adUnitId},
    {"scrambler_key", &Settings::scramblerKey, false},
};

/// A whole number from 1 up.
struct CountSetting {
  std::string_view key;
  int Settings::*member;
};

constexpr CountSetting kCountSettings[] = {
    {"server_new_players_per_hour", &Settings::serverNewPlayersPerHour},
    {"server_requests_per_second", &Settings::serverRequestsPerSecond},
    {"server_database_megabytes", &Settings::serverDatabaseMegabytes},
};

/// Returns what is wrong with the entry, or an empty text once it is taken over.
std::string_view Assign(Settings& settings, std::string_view key, const nlohmann::json& value) {
  if (key == "development") {
    if (!value.is_boolean()) return "must be true or false";
    settings.development = value.get<bool>();
    return {};
  }
  if (const CountSetting* count = std::ranges::find(kCountSettings, key, &CountSetting::key);
      count != std::end(kCountSettings)) {
    // Zero stands for everything that is not an integer, 2.0 included, so one range check refuses
    // both kinds. An unsigned value too large for 64 signed bits turns negative and fails it as
    // well.
    const auto number = value.is_number_integer() ? value.get<std::int64_t>() : 0;
    if (number < 1 || number > std::numeric_limits<int>::max()) return "must be a whole number from 1 up";
    settings.*count->member = static_cast<int>(number);
    return {};
  }
  const TextSetting* setting = std::ranges::find(kTextSettings, key, &TextSetting::key);
  if (setting == std::end(kTextSettings)) return "is not a setting";
  if (!value.is_string()) return "must be a text in double quotes";

  auto text = value.get<std::string>();
  if (text.empty() && !setting->mayBeEmpty) return "must not be empty";
  if (setting->member == &Settings::serverUrl && !text.empty()) {
    if (!text.starts_with("https://") && !text.starts_with("http://")) return "must begin with https:// or be empty";
    text.erase(text.find_last_not_of('/') + 1);
  }
  settings.*setting->member = std::move(text);
  return {};
}

}  // namespace

Settings::Settings() {
  const auto defaults = Assets().Read(kFileName);
  if (!defaults) throw std::runtime_error("The game's files are incomplete: settings.json is missing from its assets.");
  Override(*defaults, kFileName);
}

// A Settings installed later does not reach references taken earlier: they keep the replaced
// object, which lives on with its old values.
Settings& Settings::Instance() {
  return Runtime::Get<Settings>();
}

Settings Settings::Load(const std::optional<std::filesystem::path>& file) {
  Settings settings;
  const std::filesystem::path path = file ? *file : DataFolder::ConfigPath() / kFileName;
  std::error_code ignored;
  // Only the default path may be absent; a file named by the caller goes on to the read below and
  // fails there. The error code overload keeps the check itself from throwing.
  if (!file && !std::filesystem::exists(path, ignored)) return settings;
  const auto json = ReadFile(path);
  if (!json) throw std::runtime_error(fmt::format("The settings file {} cannot be read.", path.native()));
  settings.Override(*json, path.native());
  return settings;
}

void Settings::Override(std::string_view json, std::string_view origin) {
  const auto mistake = [&](std::size_t offset, std::string_view what) {
    const auto line = 1 + std::ranges::count(json.substr(0, offset), '\n');
    return std::runtime_error(fmt::format("{}:{}: {}", origin, line, what));
  };

  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& error) {
    // The library's own message quotes the file, which holds secrets.
    throw mistake(error.byte - 1, "expected JSON of the form {\"key\": value, \"key\": value}");
  } catch (const nlohmann::json::out_of_range&) {
    throw mistake(0, "expected texts, whole numbers and true or false, but found a huge number");
  }
  if (!document.is_object()) throw mistake(0, "expected one JSON object");

  // The library keeps objects sorted by key, so entries are applied in that order and not in the
  // file's. A key given twice arrives once, with its last value.
  for (const auto& [key, value] : document.items()) {
    const std::string quoted = fmt::format("\"{}\"", key);
    // The fault is worded to follow the quoted key, as in: "ca_file" must be a text in double
    // quotes.
    const std::string_view fault = Assign(*this, key, value);
    if (!fault.empty()) throw mistake(json.find(quoted), fmt::format("{} {}", quoted, fault));
  }
}

}  // namespace torqlet
