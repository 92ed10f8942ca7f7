/*
 * Gives an object both a touch area and a trigger of the same size, and enables just one of them.
 * The setters and the instantiating functions all end in one helper, which finds or adds the
 * collider and hands the shape to Collider::Set. Calling a setter again changes the existing parts
 * instead of adding more.
 */
#include "framework/extras/Colliders.h"

#include "engine/input/TouchArea.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Trigger.h"
#include "engine/scene/Widget.h"
#include "framework/extras/SceneObjects.h"

namespace torqlet {
namespace {

SceneObject& SetCollider(SceneObject& object, Collider::Shape shape, bool isTrigger, int layer, const Util::Tag& tag) {
  Collider& collider = Util::GetOrAdd<Collider>(object);
  // Layer and tag come before Set, because Set may enable the trigger, and whoever is told of an
  // entry tells objects apart by them.
  collider.layer = layer;
  if (tag) collider.tag = *tag;
  collider.Set(shape, isTrigger);
  return object;
}

}  // namespace

TQ_BIND(Collider, layer, tag);

// Reads the widget's size at the time of the call. Without a widget the size is one world unit
// each way. Except for a solid mesh, which follows its widget, a later resize needs another call.
void Collider::Set(Shape shape, bool isTrigger) {
  const Widget* widget = Get<Widget>();
  const Vec2 size = widget ? widget->Size() : Vec2(kPixelsPerUnit);

  TouchArea& solid = Util::GetOrAdd<TouchArea>(Object());
  // A mesh follows its widget; the other shapes keep the size they were given.
  solid.touchSize = shape == Shape::Mesh && widget ? std::nullopt : std::optional(size);
  // The part that is not wanted is disabled, not removed, so a later call can switch the object
  // between solid and trigger.
  solid.SetComponentEnabled(!isTrigger);

  // A trigger learns whether it enters or is entered as it is enabled.
  Trigger& trigger = Util::GetOrAdd<Trigger>(Object());
  // Switching it off first makes the last line a fresh enabling even when the trigger was already
  // on, so the new size and radius are in place by then.
  trigger.SetComponentEnabled(false);
  trigger.size = size;
  // A sphere's radius is half the longer side, so 40 by 60 gives 30. The radius of 0 sets the
  // other shapes apart, as those that are entered.
  trigger.radius = shape == Shape::Sphere ? std::max(size.x, size.y) / 2 : 0;
  trigger.SetComponentEnabled(isTrigger);
}

SceneObject& Util::SetMeshCollider(SceneObject& object, bool isTrigger, int layer, const Tag& tag) {
  return SetCollider(object, Collider::Shape::Mesh, isTrigger, layer, tag);
}

SceneObject& Util::SetBoxCollider(SceneObject& object, bool isTrigger, int layer, const Tag& tag) {
  return SetCollider(object, Collider::Shape::Box, isTrigger, layer, tag);
}

SceneObject& Util::SetSphereCollider(SceneObject& object, bool isTrigger, int layer, const Tag& tag) {
  return SetCollider(object, Collider::Shape::Sphere, isTrigger, layer, tag);
}

// The copy is moved to the parent's origin and its rotation cleared before it gets its shape. The
// two functions below do the same for theirs.
SceneObject& Util::InstantiateWithMeshCollider(SceneObject& parent, const Template& source, bool isTrigger, int layer,
                                               const Tag& tag) {
  return SetMeshCollider(InstantiateInParent(parent, source), isTrigger, layer, tag);
}

SceneObject& Util::InstantiateWithBoxCollider(SceneObject& parent, const Template& source, bool isTrigger, int layer,
                                              const Tag& tag) {
  return SetBoxCollider(InstantiateInParent(parent, source), isTrigger, layer, tag);
}

SceneObject& Util::InstantiateWithSphereCollider(SceneObject& parent, const Template& source, bool isTrigger, int layer,
                                                 const Tag& tag) {
  return SetSphereCollider(InstantiateInParent(parent, source), isTrigger, layer, tag);
}

}  // namespace torqlet
