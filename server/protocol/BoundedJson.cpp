/*
 * Parses untrusted JSON through nlohmann's event interface, counting values and nesting before
 * each event reaches the library's own tree builder. ParseBounded runs the parser over a
 * BoundedReader, whose callbacks return false to stop it at once. Afterwards it tells a text
 * beyond the bounds, which throws, from a malformed one, which yields a discarded value.
 */
#include "server/protocol/BoundedJson.h"

#include <nlohmann/json.hpp>

#include "server/protocol/Refusal.h"

namespace torqlet::server {
namespace {

using Json = nlohmann::json;

/// A value as the parser keeps it, with the map node, list slot or allocation that holds it.
constexpr std::size_t kBytesOfAValue = 96;

/// nlohmann's own reader, which needs no recursion, stopped at the bounds.
class BoundedReader {
 public:
  BoundedReader(Json& result, JsonBounds bounds) : m_reader(result, false), m_bounds(bounds) {}

  bool null() { return Count() && m_reader.null(); }
  bool boolean(bool value) { return Count() && m_reader.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return Count() && m_reader.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Count() && m_reader.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return Count() && m_reader.number_float(value, text);
  }
  bool string(Json::string_t& value) { return Count() && m_reader.string(value); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t size) { return Open() && m_reader.start_object(size); }
  // Not counted, as the value after it is: {"a":[1,2]} holds four values, namely the object, the
  // list and two numbers.
  bool key(Json::string_t& name) { return m_reader.key(name); }
  bool end_object() { return Close() && m_reader.end_object(); }
  bool start_array(std::size_t size) { return Open() && m_reader.start_array(size); }
  bool end_array() { return Close() && m_reader.end_array(); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    // Kept here and not passed on to m_reader; ParseBounded discards the partial result.
    m_malformed = true;
    return false;
  }

  std::size_t values = 0;
  const char* beyond = nullptr;
  bool Malformed() const { return m_malformed; }

 private:
  bool Count() {
    // Counts before it compares, so with a bound of 8192 the 8192nd value passes and the 8193rd
    // stops the parser.
    if (++values <= m_bounds.values) return true;
    beyond = "the request holds too many values";
    return false;
  }
  bool Open() {
    if (!Count()) return false;
    if (++m_depth <= m_bounds.depth) return true;
    beyond = "the request is nested too deep";
    return false;
  }
  // The parser closes only what it has opened, so the unsigned depth cannot fall below 0.
  bool Close() {
    --m_depth;
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<Json> m_reader;
  JsonBounds m_bounds;
  std::size_t m_depth = 0;
  bool m_malformed = false;
};

}  // namespace

ParsedSize ParseBounded(std::string_view text, Json& json, JsonBounds bounds) {
  BoundedReader reader(json, bounds);
  const bool whole = Json::sax_parse(text, &reader);
  // Must come before the check for malformed text, because sax_parse returns false in both cases.
  if (reader.beyond) throw Refusal(Code::BadRequest, reader.beyond);
  if (!whole || reader.Malformed()) json = Json(Json::value_t::discarded);
  return {.values = reader.values, .bytes = reader.values * kBytesOfAValue};
}

}  // namespace torqlet::server
