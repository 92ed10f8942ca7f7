#pragma once

#include <vector>

#include "engine/templates/Template.h"

namespace torqlet {

/// The first member of the pool that is free, or else a new one, built under `parent`, that joins it.
template <class T, class Predicate>
T& TakeFromPool(std::vector<Ref<T>>& pool, const Template& source, SceneObject& parent, Predicate isFree) {
  for (const Ref<T>& member : pool) {
    if (isFree(*member)) return *member;
  }
  return *pool.emplace_back(source.Instantiate<T>(parent));
}

}  // namespace torqlet
