/*
 * Reads typed members out of a client's JSON object and throws a BadRequest refusal for anything
 * that does not fit. The public readers fetch through Member or List, which settle presence and
 * list length, and then check the type themselves. The results of Text and Objects refer into the
 * original JSON, so it has to stay alive and unchanged while they are used.
 */
#include "server/protocol/Fields.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "server/protocol/Refusal.h"

namespace torqlet::server {
namespace {

constexpr std::size_t kLongestList = 1000;

void Require(bool condition, const char* name, const char* expected) {
  if (!condition) throw Refusal(Code::BadRequest, fmt::format("\"{}\" must be {}", name, expected));
}

// Accepts both of the library's integer kinds but no fraction form: 5 passes, 5.0 does not.
std::int64_t AsInteger(const Json& value, const char* name, std::int64_t min, std::int64_t max) {
  Require(value.is_number_integer(), name, "an integer");
  const auto integer = value.get<std::int64_t>();
  // An unsigned value above the signed maximum turns negative in the conversion: 2^63 reads as the
  // lowest int64. The sign gives it away, even where `min` would admit negative numbers.
  const bool wrapped = value.is_number_unsigned() && integer < 0;
  Require(!wrapped && integer >= min && integer <= max, name, "in range");
  return integer;
}

}  // namespace

Fields::Fields(const Json& object) : m_object(&object) {
  if (!object.is_object()) throw Refusal(Code::BadRequest, "a JSON object was expected");
}

bool Fields::Has(const char* name) const {
  return m_object->contains(name);
}

const std::string& Fields::Text(const char* name, std::size_t maxBytes) const {
  // get_ptr yields null for a member of another type, so one check covers both a wrong type and an
  // empty text.
  const auto* text = Member(name).get_ptr<const std::string*>();
  Require(text && !text->empty(), name, "a text");
  Require(text->size() <= maxBytes, name, "shorter");
  return *text;
}

std::int64_t Fields::Integer(const char* name, std::int64_t min, std::int64_t max) const {
  return AsInteger(Member(name), name, min, max);
}

bool Fields::Flag(const char* name) const {
  const Json& value = Member(name);
  Require(value.is_boolean(), name, "true or false");
  return value.get<bool>();
}

std::vector<std::int64_t> Fields::Integers(const char* name) const {
  std::vector<std::int64_t> integers;
  for (const Json& element : List(name)) integers.push_back(AsInteger(element, name, 0, kLargestInteger));
  return integers;
}

std::vector<double> Fields::Numbers(const char* name) const {
  std::vector<double> numbers;
  for (const Json& element : List(name)) {
    Require(element.is_number(), name, "a list of numbers");
    numbers.push_back(element.get<double>());
  }
  return numbers;
}

std::vector<Fields> Fields::Objects(const char* name) const {
  std::vector<Fields> objects;
  // The constructor refuses an element that is not an object.
  for (const Json& element : List(name)) objects.emplace_back(element);
  return objects;
}

const Json& Fields::Member(const char* name) const {
  const auto member = m_object->find(name);
  Require(member != m_object->end(), name, "present");
  return *member;
}

const Json& Fields::List(const char* name) const {
  const Json& list = Member(name);
  // Refusing an empty list lets callers use front() unchecked. The message spells out
  // kLongestList, so the two change together.
  Require(list.is_array() && !list.empty() && list.size() <= kLongestList, name, "a list of 1 to 1000 elements");
  return list;
}

}  // namespace torqlet::server
