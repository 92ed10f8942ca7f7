#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

namespace torqlet {

class Camera;
class Label;
class Skeleton;

namespace Util {

template <class T>
T& GetOrAdd(SceneObject& object) {
  T* present = object.Get<T>();
  return present ? *present : object.Add<T>();
}

/// A copy of the template at the parent's place and angle.
SceneObject& InstantiateInParent(SceneObject& parent, const Template& source);

/// Adds a component of the same class to `destination` and copies the listed fields:
/// `CopyComponent(label, object, &Label::fontSize, &Label::wrap)`.
template <class T, class... Field>
T& CopyComponent(const T& original, SceneObject& destination, Field... fields) {
  T& copy = static_cast<T&>(destination.Add(original.Class()));
  ((copy.*fields = original.*fields), ...);
  return copy;
}

void DestroyAllChilds(SceneObject& object);
/// Among the direct children only.
SceneObject* FindChild(const SceneObject& parentTransform, std::string_view childName);
/// Puts the object, or else each of its children, at its parent's origin at scale one.
void Show(SceneObject& t, bool isChilds);
void Active(SceneObject& object);
void Deactive(SceneObject& object);

/// Stops the object's MeshRenderer from drawing, for good.
SceneObject& RemoveMesh(SceneObject& object);
/// "NAME triangles = 4, vertices = 8", for the quads that show at and below the object.
std::string PolyCounter(const SceneObject& object);
/// Has every material at and below the object look its shader up again, and logs those that are not found.
void RefreshShader(const SceneObject& object);

/// The names of the skeleton's animations, all of which are loaded with it.
std::vector<std::string> LoadAnimationClip(const Skeleton& animation);

/// Cuts what lies below the camera's object to a part of the screen, without squeezing it. The screen is (0, 0) to
/// (1, 1) from its bottom left corner.
void SetScissorRect(Camera& camera, Rect r);

/// Shows as much of the text as fits the label at its font size, followed by `clampText` when that is not all.
void ClampContentForLabel(Label& label, std::string_view text, std::string_view clampText);

}  // namespace Util
}  // namespace torqlet
