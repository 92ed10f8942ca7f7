#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

namespace torqlet {

class JsonValue;
using JsonList = std::vector<JsonValue>;
using JsonMember = std::pair<std::string, JsonValue>;

/// A JSON object that keeps its members in the order they were added: a table row, a saved record, a request or a
/// reply. No read fails: a member that is missing, null or of another kind gives the default, and a text is never read
/// as a number. A copy, and a nested object or list item read out of one, is a value of its own: copies share their
/// members only until one of them changes.
class JSONObject {
 public:
  JSONObject();
  /// `JSONObject{{"ID", 3}, {"Type", GarageType::Rare}}`
  JSONObject(std::initializer_list<JsonMember> members);
  /// Any text but a JSON object gives an object without data.
  explicit JSONObject(std::string_view jsonString);

  /// Compact JSON in ASCII, with reals in their shortest form.
  static std::string Serialize(const JsonValue& value);
  /// Null for a text that is not JSON, or is nested or sized beyond reason.
  static JsonValue Deserialize(std::string_view jsonString);

  /// A table file as the text of a JSON list of rows. Throws TableError.
  static std::string TsvToJson(std::string_view value);
  static std::string CsvToJson(std::string_view value);
  static std::vector<std::string> SplitQuotedLine(std::string_view value, char separator);

  bool HasData() const { return mData != nullptr; }
  const std::vector<JsonMember>& Data() const;
  /// Empty for an object without data.
  std::string ToString() const;

  /// Adds a member at the end, or changes the one of that name in its place.
  JSONObject& Set(std::string_view name, JsonValue value);
  void Remove(std::string_view name);

  /// Null pointer for a member that is missing or null. It is valid until the object changes.
  const JsonValue* Get(std::string_view name) const;
  bool Has(std::string_view name) const { return Get(name) != nullptr; }

  /// Rounds a real, halves to even. A number beyond 32 bits gives the default.
  int GetInt(std::string_view name, int defaultValue = 0) const;
  /// Integers only.
  std::int64_t GetLong(std::string_view name) const;
  float GetFloat(std::string_view name, float defaultValue = 0) const;
  double GetDouble(std::string_view name) const;
  bool GetBoolean(std::string_view name, bool defaultValue = false) const;
  /// A text, or a number's decimal text.
  std::optional<std::string> FindString(std::string_view name) const;
  /// The same, empty where there is none.
  std::string GetString(std::string_view name) const { return FindString(name).value_or(""); }
  /// Texts only.
  std::string GetString(std::string_view name, std::string_view defaultValue) const;
  /// Only a member set in memory can be a date-time; parsed ones are texts.
  DateTime GetDataTime(std::string_view name, DateTime defaultValue = {}) const;
  std::optional<JSONObject> GetJSONObject(std::string_view name) const;

  /// Nothing unless the member is a list. Items of another kind are dropped; integers and reals are different kinds.
  std::optional<std::vector<int>> GetIntList(std::string_view name) const;
  std::optional<std::vector<std::int64_t>> GetLongList(std::string_view name) const;
  std::optional<std::vector<double>> GetDoubleList(std::string_view name) const;
  std::optional<std::vector<bool>> GetBooleanList(std::string_view name) const;
  std::optional<std::vector<std::string>> GetStringList(std::string_view name) const;
  std::optional<std::vector<JSONObject>> GetJSONList(std::string_view name) const;

 private:
  struct Members;

  /// Gives this object members that no other object sees, before it changes them.
  void Own();

  std::shared_ptr<Members> mData;
};

/// Any JSON value. It converts from the game's own types, so that records are written as they stand; an enumerator
/// becomes its name.
class JsonValue {
 public:
  using Variant =
      std::variant<std::monostate, bool, std::int64_t, float, double, std::string, DateTime, JsonList, JSONObject>;

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool flag) : m_value(flag) {}
  JsonValue(std::integral auto number) : m_value(static_cast<std::int64_t>(number)) {}
  JsonValue(float number) : m_value(number) {}
  JsonValue(double number) : m_value(number) {}
  JsonValue(const char* text) : m_value(std::string(text)) {}
  JsonValue(std::string_view text) : m_value(std::string(text)) {}
  JsonValue(std::string text) : m_value(std::move(text)) {}
  JsonValue(DateTime time) : m_value(time) {}
  JsonValue(NamedEnum auto enumerator) : JsonValue(EnumName(enumerator)) {
    if (EnumName(enumerator).empty()) m_value = std::to_string(static_cast<int>(enumerator));
  }
  JsonValue(JSONObject object) : m_value(std::move(object)) {}
  JsonValue(JsonList list) : m_value(std::move(list)) {}
  template <class T>
  JsonValue(const std::vector<T>& items) : m_value(JsonList(items.begin(), items.end())) {}

  // Out of line: inlined, the variant's code slows every file that uses it and draws false warnings from g++ 12.
  JsonValue(const JsonValue&);
  JsonValue(JsonValue&&) noexcept;
  JsonValue& operator=(const JsonValue&);
  JsonValue& operator=(JsonValue&&) noexcept;
  ~JsonValue();

  bool IsNull() const { return m_value.index() == 0; }
  const Variant& Raw() const { return m_value; }

  /// Null pointer unless the value is exactly of that kind: `value.As<std::string>()`.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&m_value);
  }

  /// Any number, converted as JSONObject's reads do.
  std::optional<int> ToInt() const;
  std::optional<double> ToDouble() const;

  /// The items of a list, and those of them that are objects. Empty for any other value.
  JsonList Items() const;
  std::vector<JSONObject> Objects() const;

 private:
  Variant m_value;
};

}  // namespace torqlet
