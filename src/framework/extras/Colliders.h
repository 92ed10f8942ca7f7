#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

namespace torqlet {

/// Gives an object a shape, the size of its widget or else of one world unit. A trigger reports entries, a sphere being
/// what enters and the others what is entered; a solid one catches the pointer.
class Collider : public Component {
  TQ_COMPONENT(Collider, Component);

 public:
  enum class Shape { Mesh, Box, Sphere };

  void Set(Shape shape, bool isTrigger);

  /// For those who are told of an entry to tell objects apart by.
  int layer = 0;
  std::string tag;
};

/// Each setter keeps the object's tag when none is given, and returns the object.
namespace Util {

using Tag = std::optional<std::string>;

SceneObject& SetMeshCollider(SceneObject& object, bool isTrigger, int layer, const Tag& tag = {});
SceneObject& SetBoxCollider(SceneObject& object, bool isTrigger, int layer, const Tag& tag = {});
SceneObject& SetSphereCollider(SceneObject& object, bool isTrigger, int layer, const Tag& tag = {});

SceneObject& InstantiateWithMeshCollider(SceneObject& parent, const Template& source, bool isTrigger, int layer,
                                         const Tag& tag = {});
SceneObject& InstantiateWithBoxCollider(SceneObject& parent, const Template& source, bool isTrigger, int layer,
                                        const Tag& tag = {});
SceneObject& InstantiateWithSphereCollider(SceneObject& parent, const Template& source, bool isTrigger, int layer,
                                           const Tag& tag = {});

}  // namespace Util
}  // namespace torqlet
