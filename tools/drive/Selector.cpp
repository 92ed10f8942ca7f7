/*
 * Turns a selector text into one visible object. Select takes the part before the first dot or
 * slash as a class name and picks among the visible components of that class, then follows the
 * remaining parts one object at a time. A slash looks for a name below the object, and a dot goes
 * through SelectMember to a linked field or to the button that calls a handler. The result has to
 * be active in the tree, whatever path led to it.
 */
#include "tools/drive/Selector.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/input/TouchArea.h"
#include "engine/scene/Stage.h"

namespace torqlet {
namespace {

struct Term {
  std::string_view name;
  std::size_t index = 0;
};

Term ReadTerm(std::string_view text) {
  const auto mark = text.find('#');
  // Without a mark the index stays 0, so Name and Name#0 mean the same. The name is a view into
  // the selector and lives no longer than it does.
  if (mark == text.npos) return {text};
  const auto index = ParseNumber<std::size_t>(text.substr(mark + 1));
  if (!index) throw DriveError(fmt::format("expected a number after # in {}", text));
  return {text.substr(0, mark), *index};
}

SceneObject* SelectMember(Component& owner, const Member& member, std::size_t index) {
  if (member.linked) return member.linked(owner, index);
  for (Component* area : VisibleComponents(TouchArea::StaticType())) {
    // The index counts down on matching areas alone, because && skips the decrement for others.
    // With #1 the first match lowers it to 0 and the second is returned.
    if (static_cast<TouchArea*>(area)->Calls(owner, member) && index-- == 0) return &area->Object();
  }
  return nullptr;
}

SceneObject* SelectMember(SceneObject& object, Component* preferred, Term term) {
  // The component named by the selector goes first, so a member of the same name on a neighbouring
  // component does not take its place.
  if (const Member* member = preferred ? preferred->Class().Find(term.name) : nullptr) {
    return SelectMember(*preferred, *member, term.index);
  }
  for (const auto& component : object.Components()) {
    if (const Member* member = component->Class().Find(term.name)) return SelectMember(*component, *member, term.index);
  }
  throw DriveError(fmt::format("there is no member {}", term.name));
}

}  // namespace

std::vector<Component*> VisibleComponents(const ComponentType& type) {
  auto components = Stage::Instance().Root().GetAll(type);
  std::erase_if(components, [](const Component* component) { return !component->Object().IsActiveInTree(); });
  return components;
}

SceneObject& Select(std::string_view selector) {
  auto end = selector.find_first_of("./");
  const Term head = ReadTerm(selector.substr(0, end));
  const ComponentType* type = ComponentType::Named(head.name);
  if (!type) throw DriveError(fmt::format("there is no component {}", head.name));
  const auto visible = VisibleComponents(*type);
  Component* component = head.index < visible.size() ? visible[head.index] : nullptr;
  SceneObject* object = component ? &component->Object() : nullptr;

  while (object && end != selector.npos) {
    const auto start = end + 1;
    end = selector.find_first_of("./", start);
    // For the last part end is npos, and substr cuts the oversized length at the end of the text.
    const auto text = selector.substr(start, end - start);
    object = selector[start - 1] == '/' ? object->Find(text) : SelectMember(*object, component, ReadTerm(text));
    // The class picked the first object only; from here on any component of the object reached may
    // own the next member.
    component = nullptr;
  }
  // A null object from any part and a hidden one at the end give the same error. Objects passed on
  // the way are not checked by themselves.
  if (!object || !object->IsActiveInTree()) throw DriveError(fmt::format("{} is hidden or absent", selector));
  return *object;
}

}  // namespace torqlet
