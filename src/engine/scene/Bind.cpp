/*
 * Resolves link targets and handler arguments for the templates in the header. A mismatch throws
 * std::invalid_argument with what was expected, so callers use the results without a null check.
 */
#include "engine/scene/Bind.h"

#include <fmt/format.h>

#include <stdexcept>

namespace torqlet::detail {

Component& ComponentAt(const LinkTarget& target, const ComponentType& type) {
  // A component named by the target goes first if its type fits; otherwise the object's component
  // of that type serves.
  if (target.component && target.component->Class().Is(type)) return *target.component;
  if (Component* component = ObjectAt(target).Get(type)) return *component;
  throw std::invalid_argument(fmt::format("expected an object with a {}", type.Name()));
}

SceneObject& ObjectAt(const LinkTarget& target) {
  if (!target.object) throw std::invalid_argument("expected an object");
  return *target.object;
}

Template PrototypeAt(const LinkTarget& target) {
  if (!target.prototype) throw std::invalid_argument("expected a <prototype>");
  return Template(*target.prototype);
}

void FailArgument() {
  throw std::invalid_argument("expected a value of the type that the handler takes");
}

}  // namespace torqlet::detail
