/*
 * Reads the names and values of an enum from the text of its declaration and looks values up by
 * name, ignoring letter case.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace torqlet::detail {

std::vector<Enumerator> ReadEnumerators(std::string_view declaration) {
  std::vector<Enumerator> enumerators;
  std::int32_t value = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    const auto sides = Split(entry, '=');
    if (sides.size() > 1) value = ParseNumber<std::int32_t>(sides[1]).value();
    // Numbers go on from the last one given, as in C++: "none = -1, Play" gives -1 and 0. The
    // empty entry after a trailing comma is skipped.
    if (const auto name = Trim(sides[0]); !name.empty()) enumerators.push_back({name, value++});
  }
  return enumerators;
}

std::optional<std::int32_t> FindEnumerator(std::span<const Enumerator> enumerators, std::string_view name) {
  for (const Enumerator& enumerator : enumerators) {
    if (EqualsIgnoringCase(enumerator.name, name)) return enumerator.value;
  }
  return std::nullopt;
}

}  // namespace torqlet::detail
