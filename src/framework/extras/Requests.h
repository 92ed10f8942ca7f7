#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/formats/JSONObject.h"

namespace torqlet::Util {

/// The parameters that ask a server for an entity. An id of -1 and whatever is null are left out.
JSONObject CreateEntityReq(std::string_view name, int id, JsonValue fieldNames = {}, JsonValue query = {});

/// Remembers the pairs of "a=1&b=2". Throws std::invalid_argument for a piece without "=" or a repeated key.
void ParseData(std::string_view param);
std::optional<std::string> GetParseData(std::string_view key);
void ResetParseData();

}  // namespace torqlet::Util
