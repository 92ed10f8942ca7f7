#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace torqlet::server {

/// How deep a request's JSON may nest, and how many values it may hold. The deepest that the game sends is an
/// opponent's member in a list of opponents, four levels down, and the largest a thousand opponents of four members.
struct JsonBounds {
  std::size_t depth = 8;
  std::size_t values = 8 * 1024;
};

/// What a text took to parse.
struct ParsedSize {
  std::size_t values = 0;
  /// About what the parsed form takes in memory beside its text.
  std::size_t bytes = 0;
};

/// Reads JSON from outside into `json` without recursion and without building more than the bounds allow; `json` is
/// discarded for a text that is not JSON. Throws a Refusal, a bad request, for a text beyond them. Everything that
/// walks the result, as dump and copy do, recurses no deeper than `bounds.depth`.
ParsedSize ParseBounded(std::string_view text, nlohmann::json& json, JsonBounds bounds = {});

}  // namespace torqlet::server
