#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

/// What the template put into the field, or else the first such component on or below the owner's object, or null. It
/// spares a template from naming the only label of a widget.
template <class T>
T* PartOf(const Component& owner, Ref<T>& field) {
  if (!field) field = owner.Object().GetInChildren<T>();
  return field;
}

/// The same for a list, which left empty takes them all. Destroyed ones are dropped.
template <class T>
const std::vector<Ref<T>>& PartsOf(const Component& owner, std::vector<Ref<T>>& field) {
  std::erase_if(field, [](const Ref<T>& part) { return !part; });
  if (field.empty()) {
    for (T* part : owner.Object().GetAllInChildren<T>()) field.emplace_back(part);
  }
  return field;
}

/// The other way round: the field, or else the nearest such component around the part, or null.
template <class T>
T* OwnerOf(const Component& part, Ref<T>& field) {
  if (!field) field = part.Object().GetInParents<T>();
  return field;
}

}  // namespace torqlet
