#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

/// The base of the game's own scene components: cars, routes, effects, cells and layers. An object is its own
/// transform and a component always knows its object, so both accessors are the same and need no cache.
class KWBehaviour : public Component {
  TQ_COMPONENT(KWBehaviour, Component);

 public:
  SceneObject& cacheTransform() const { return Object(); }
  SceneObject& cacheSceneObject() const { return Object(); }
};

}  // namespace torqlet
