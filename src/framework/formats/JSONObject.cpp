/*
 * Stores a JSON object's members in a shared, copy-on-write block and reads them back by name,
 * with a fallback for whatever does not fit. Writes call Own before they touch the block, and Set
 * keeps the ordered list and the name index in step. Typed reads go through Get, which treats null
 * as missing, and then through a strict check of the kind or a number conversion. An object
 * without a block has no data, which is not the same as an empty object.
 */
#include "framework/formats/JSONObject.h"

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/Format.h"

namespace torqlet {
namespace {

/// `convert` gives an item's value, or nothing to drop it.
template <class T, class Convert>
std::optional<std::vector<T>> ListOf(const JsonValue* member, Convert convert) {
  // A missing member or one of another kind gives nothing, while an empty list gives an empty
  // vector, so a caller can tell the two apart.
  const JsonList* items = member ? member->As<JsonList>() : nullptr;
  if (!items) return std::nullopt;
  std::vector<T> kept;
  for (const JsonValue& item : *items) {
    if (auto value = convert(item)) kept.push_back(std::move(*value));
  }
  return kept;
}

template <class T>
std::optional<T> Exactly(const JsonValue* value) {
  const T* held = value ? value->As<T>() : nullptr;
  return held ? std::optional<T>(*held) : std::nullopt;
}

template <class T>
std::optional<std::vector<T>> ListOf(const JsonValue* member) {
  return ListOf<T>(member, [](const JsonValue& item) { return item.As<T>(); });
}

}  // namespace

// Each number in `positions` is the index of that name in `inOrder`. Indices, unlike pointers,
// stay right when the list grows or the whole block is copied.
struct JSONObject::Members {
  std::vector<JsonMember> inOrder;
  std::map<std::string, std::size_t, std::less<>> positions;
};

JSONObject::JSONObject() : mData(std::make_shared<Members>()) {}

JSONObject::JSONObject(std::initializer_list<JsonMember> members) : JSONObject() {
  // A repeated name keeps its first place and takes its last value.
  for (const auto& [name, value] : members) Set(name, value);
}

JSONObject::JSONObject(std::string_view jsonString) {
  const JsonValue value = Deserialize(jsonString);
  if (const auto* object = value.As<JSONObject>()) mData = object->mData;
}

const std::vector<JsonMember>& JSONObject::Data() const {
  static const std::vector<JsonMember> kNone;
  return mData ? mData->inOrder : kNone;
}

std::string JSONObject::ToString() const {
  // Without this test an object without data would come out as "{}".
  return mData ? Serialize(*this) : std::string();
}

void JSONObject::Own() {
  if (!mData) {
    mData = std::make_shared<Members>();
  } else if (mData.use_count() > 1) {
    mData = std::make_shared<Members>(*mData);
  }
}

// `value` is already a copy when Own runs, so an object can be set as a member of itself: the
// second holder makes Own split the block, and no cycle arises.
JSONObject& JSONObject::Set(std::string_view name, JsonValue value) {
  Own();
  // emplace leaves an existing entry alone, so the position is either the old place or the end.
  // With two members, a new name gets index 2, which the next line creates.
  const auto [position, added] = mData->positions.emplace(name, mData->inOrder.size());
  if (added) mData->inOrder.emplace_back(position->first, nullptr);
  mData->inOrder[position->second].second = std::move(value);
  return *this;
}

void JSONObject::Remove(std::string_view name) {
  if (!mData) return;
  Own();
  // The indices after the removed member would all shift, so the block is emptied and refilled in
  // order. Removing the only member leaves an empty object, not one without data.
  const Members old = std::exchange(*mData, {});
  for (const auto& [key, value] : old.inOrder) {
    if (key != name) Set(key, value);
  }
}

const JsonValue* JSONObject::Get(std::string_view name) const {
  if (!mData) return nullptr;
  const auto position = mData->positions.find(name);
  if (position == mData->positions.end()) return nullptr;
  const JsonValue& value = mData->inOrder[position->second].second;
  return value.IsNull() ? nullptr : &value;
}

int JSONObject::GetInt(std::string_view name, int defaultValue) const {
  const JsonValue* value = Get(name);
  return value ? value->ToInt().value_or(defaultValue) : defaultValue;
}

std::int64_t JSONObject::GetLong(std::string_view name) const {
  return Exactly<std::int64_t>(Get(name)).value_or(0);
}

float JSONObject::GetFloat(std::string_view name, float defaultValue) const {
  const JsonValue* value = Get(name);
  return value ? static_cast<float>(value->ToDouble().value_or(defaultValue)) : defaultValue;
}

double JSONObject::GetDouble(std::string_view name) const {
  const JsonValue* value = Get(name);
  return value ? value->ToDouble().value_or(0) : 0;
}

bool JSONObject::GetBoolean(std::string_view name, bool defaultValue) const {
  return Exactly<bool>(Get(name)).value_or(defaultValue);
}

std::optional<std::string> JSONObject::FindString(std::string_view name) const {
  const JsonValue* value = Get(name);
  if (const auto integer = Exactly<std::int64_t>(value)) return FormatValue(*integer);
  if (const auto real = Exactly<double>(value)) return FormatValue(*real);
  if (const auto real = Exactly<float>(value)) return FormatValue(*real);
  return Exactly<std::string>(value);
}

std::string JSONObject::GetString(std::string_view name, std::string_view defaultValue) const {
  // A number gives the default here, unlike in the overload that takes only a name.
  return Exactly<std::string>(Get(name)).value_or(std::string(defaultValue));
}

DateTime JSONObject::GetDataTime(std::string_view name, DateTime defaultValue) const {
  return Exactly<DateTime>(Get(name)).value_or(defaultValue);
}

std::optional<JSONObject> JSONObject::GetJSONObject(std::string_view name) const {
  return Exactly<JSONObject>(Get(name));
}

std::optional<std::vector<int>> JSONObject::GetIntList(std::string_view name) const {
  // [1, 2.0, 3000000000] gives [1]: the second item is a real, and the third does not fit 32 bits.
  return ListOf<int>(Get(name),
                     [](const JsonValue& item) { return item.As<std::int64_t>() ? item.ToInt() : std::nullopt; });
}

std::optional<std::vector<std::int64_t>> JSONObject::GetLongList(std::string_view name) const {
  return ListOf<std::int64_t>(Get(name));
}

std::optional<std::vector<double>> JSONObject::GetDoubleList(std::string_view name) const {
  // Floats and doubles pass, integers do not: [1, 2.5] gives [2.5].
  return ListOf<double>(Get(name),
                        [](const JsonValue& item) { return item.As<std::int64_t>() ? std::nullopt : item.ToDouble(); });
}

std::optional<std::vector<bool>> JSONObject::GetBooleanList(std::string_view name) const {
  return ListOf<bool>(Get(name));
}

std::optional<std::vector<std::string>> JSONObject::GetStringList(std::string_view name) const {
  return ListOf<std::string>(Get(name));
}

std::optional<std::vector<JSONObject>> JSONObject::GetJSONList(std::string_view name) const {
  return ListOf<JSONObject>(Get(name));
}

JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

std::optional<int> JsonValue::ToInt() const {
  const auto number = ToDouble();
  if (!number) return std::nullopt;
  const double rounded = std::nearbyint(*number);
  // Checked before the cast, which is undefined for a value out of range; NaN fails the test too.
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
  return fits ? std::optional(static_cast<int>(rounded)) : std::nullopt;
}

std::optional<double> JsonValue::ToDouble() const {
  // An integer beyond 2^53 may lose its last digits here, which is why GetLong does not come this
  // way.
  if (const auto* integer = As<std::int64_t>()) return static_cast<double>(*integer);
  if (const auto* real = As<float>()) return *real;
  return Exactly<double>(this);
}

JsonList JsonValue::Items() const {
  return Exactly<JsonList>(this).value_or(JsonList());
}

std::vector<JSONObject> JsonValue::Objects() const {
  return ListOf<JSONObject>(this).value_or(std::vector<JSONObject>());
}

}  // namespace torqlet
