// JSONObject's reader and writer.

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "framework/formats/JSONObject.h"

namespace torqlet {
namespace {

// Far beyond any save or reply, and well within the stack and the memory.
constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kMaxValues = 1'000'000;

// Builds a value from the parser's events. `m_open` is the stack of containers being read,
// outermost first; a finished value goes into the top one, or into `result` when none is open. An
// event that returns false stops the parse.
class Reader final : public nlohmann::json::json_sax_t {
 public:
  bool null() override { return Add(nullptr); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(std::int64_t number) override { return Add(number); }
  bool number_unsigned(std::uint64_t number) override {
    // The parser reports non-negative integers here and negative ones above. Those past
    // 9223372036854775807 become doubles, which may round them.
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open({.object = JSONObject()}); }
  bool key(std::string& name) override {
    // Kept with its own container, so that the keys of a nested object cannot overwrite it before
    // its value is complete.
    m_open.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open({}); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

  JsonValue result;

 private:
  /// An object or, without one, a list that is being read.
  struct Container {
    std::optional<JSONObject> object;
    std::string key;
    JsonList items;
  };

  bool Open(Container container) {
    m_open.push_back(std::move(container));
    // The 64th level passes and the 65th stops the parse.
    return m_open.size() <= kMaxDepth;
  }

  bool Close() {
    // Taken off the stack first, because Add looks for the parent at the top.
    Container closed = std::move(m_open.back());
    m_open.pop_back();
    return closed.object ? Add(*closed.object) : Add(std::move(closed.items));
  }

  bool Add(JsonValue value) {
    if (m_open.empty()) {
      result = std::move(value);
    } else if (Container& parent = m_open.back(); parent.object) {
      // A key that occurs twice keeps its first place and takes the last value.
      parent.object->Set(parent.key, std::move(value));
    } else {
      parent.items.push_back(std::move(value));
    }
    // Containers count too, when they close: [1, 2] makes three.
    return ++m_count <= kMaxValues;
  }

  std::vector<Container> m_open;
  std::size_t m_count = 0;
};

struct Writer {
  std::string text;

  void Write(const JsonValue& value) { std::visit(*this, value.Raw()); }

  void operator()(std::monostate) { text += "null"; }
  void operator()(bool flag) { text += flag ? "true" : "false"; }
  void operator()(std::int64_t number) { text += std::to_string(number); }
  // JSON has no infinity or NaN. A float is printed at its own precision, so 0.1f gives 0.1 and
  // not 0.10000000149011612.
  void operator()(std::floating_point auto number) { text += std::isfinite(number) ? fmt::to_string(number) : "null"; }
  void operator()(DateTime time) { (*this)(time.ToString()); }

  void operator()(const std::string& value) {
    // The two tables must stay in step: a newline is at index 4 of the first, and its letter n at
    // index 4 of the second.
    constexpr std::u16string_view kEscaped = u"\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
    text += '"';
    for (const char16_t unit : Utf8::ToUtf16(value)) {
      if (const std::size_t escape = kEscaped.find(unit); escape != kEscaped.npos) {
        text += {'\\', kEscapeLetters[escape]};
      } else if (unit < u' ' || unit > u'~') {
        text += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
      } else {
        text += static_cast<char>(unit);
      }
    }
    text += '"';
  }

  void operator()(const JsonList& items) {
    text += '[';
    for (const JsonValue& item : items) {
      // Compares addresses, not values, so an item equal to the first still gets its comma.
      if (&item != &items.front()) text += ',';
      Write(item);
    }
    text += ']';
  }

  void operator()(const JSONObject& object) {
    text += '{';
    for (const JsonMember& member : object.Data()) {
      if (&member != &object.Data().front()) text += ',';
      (*this)(member.first);
      text += ':';
      Write(member.second);
    }
    text += '}';
  }
};

}  // namespace

std::string JSONObject::Serialize(const JsonValue& value) {
  Writer writer;
  writer.Write(value);
  return std::move(writer.text);
}

JsonValue JSONObject::Deserialize(std::string_view jsonString) {
  Reader reader;
  // Text after the value fails the parse as well. A failure drops whatever was built, and its
  // result cannot be told from that of the text "null".
  return nlohmann::json::sax_parse(jsonString, &reader) ? std::move(reader.result) : JsonValue();
}

}  // namespace torqlet
