#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace torqlet::server {

using Json = nlohmann::json;

/// The members of a JSON object that a client sent. Nothing is converted: a member that is missing, of another type or
/// out of range is a Refusal. A view, which must not outlive the object.
class Fields {
 public:
  static constexpr std::int64_t kLargestInteger = std::numeric_limits<std::int32_t>::max();

  explicit Fields(const Json& object);

  bool Has(const char* name) const;

  /// Valid UTF-8, which the JSON reader has seen to, and not empty.
  const std::string& Text(const char* name, std::size_t maxBytes = std::string::npos) const;
  std::int64_t Integer(const char* name, std::int64_t min = 0, std::int64_t max = kLargestInteger) const;
  bool Flag(const char* name) const;

  /// Lists, each of at least one element.
  std::vector<std::int64_t> Integers(const char* name) const;
  std::vector<double> Numbers(const char* name) const;
  std::vector<Fields> Objects(const char* name) const;

 private:
  const Json& Member(const char* name) const;
  const Json& List(const char* name) const;

  const Json* m_object;
};

}  // namespace torqlet::server
