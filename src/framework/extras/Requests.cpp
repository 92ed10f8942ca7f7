/*
 * Builds entity requests, and keeps the key and value pairs of the last parsed text in one shared
 * store. ParseData replaces the store's content, so read what you need with GetParseData before
 * the next call.
 */
#include "framework/extras/Requests.h"

#include <map>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace torqlet::Util {
namespace {

// A type of its own gives these pairs their own place in Runtime. The transparent comparison lets
// a std::string_view be looked up without making a string.
struct ResponseData : std::map<std::string, std::string, std::less<>> {};

}  // namespace

JSONObject CreateEntityReq(std::string_view name, int id, JsonValue fieldNames, JsonValue query) {
  JSONObject request{{"name", name}};
  if (id != -1) request.Set("id", id);
  if (!query.IsNull()) request.Set("query", std::move(query));
  if (!fieldNames.IsNull()) request.Set("fields", std::move(fieldNames));
  return request;
}

void ParseData(std::string_view param) {
  ResetParseData();
  for (const std::string_view piece : Split(param, '&')) {
    const auto parts = Split(piece, '=');
    // emplace refuses a key that is already there, which is how a repeat is noticed. The pairs
    // before the bad piece stay stored when this throws.
    if (parts.size() < 2 || !Runtime::Get<ResponseData>().emplace(parts[0], parts[1]).second) {
      throw std::invalid_argument("Expected key=value pairs with different keys");
    }
  }
}

std::optional<std::string> GetParseData(std::string_view key) {
  const ResponseData& pairs = Runtime::Get<ResponseData>();
  const auto pair = pairs.find(key);
  return pair == pairs.end() ? std::nullopt : std::optional(pair->second);
}

void ResetParseData() {
  Runtime::Get<ResponseData>().clear();
}

}  // namespace torqlet::Util
