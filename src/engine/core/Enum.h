#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose values have names at run time, for tables, saves and templates:
/// `TQ_ENUM(CarStatus, Play, Wait);`. A value may be given as a plain number (`none = -1`).
#define TQ_ENUM(Name, ...) TQ_ENUM_WITH(inline, Name, __VA_ARGS__)

/// The same inside a class.
#define TQ_NESTED_ENUM(Name, ...) TQ_ENUM_WITH(friend, Name, __VA_ARGS__)

#define TQ_ENUM_WITH(linkage, Name, ...)                \
  enum class Name : std::int32_t { __VA_ARGS__ };       \
  linkage constexpr const char* EnumDeclaration(Name) { \
    return #__VA_ARGS__;                                \
  }                                                     \
  static_assert(true)

namespace torqlet {

struct Enumerator {
  std::string_view name;
  std::int32_t value;
};

namespace detail {
std::vector<Enumerator> ReadEnumerators(std::string_view declaration);
std::optional<std::int32_t> FindEnumerator(std::span<const Enumerator> enumerators, std::string_view name);
}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

/// Every enumerator, in the order declared.
template <NamedEnum E>
std::span<const Enumerator> Enumerators() {
  static const std::vector<Enumerator> enumerators = detail::ReadEnumerators(EnumDeclaration(E{}));
  return enumerators;
}

/// The value's name, or an empty text for a number that has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const Enumerator& enumerator : Enumerators<E>()) {
    if (enumerator.value == static_cast<std::int32_t>(value)) return enumerator.name;
  }
  return {};
}

/// The value of that name, in any letter case.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto value = detail::FindEnumerator(Enumerators<E>(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace torqlet
