#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

namespace torqlet {

class Label;
class Sprite;
class Texture;

/// Each setter passes over a target that is missing or destroyed.
namespace Util {

/// With `autoSize` the widget takes the picture's size, if there is such a picture.
void SetUISpriteFileName(Sprite* sprite, std::string_view spriteName, bool autoSize = false);
/// Shows "UITexture/FOLDER/NAME" at its own size. A missing one changes nothing.
void SetUITexture(Texture* texture, std::string_view folder, std::string_view name);
void SetUILabel(Label* label, std::string_view text);

/// Sets both the sorting order and the depth of the component's object.
void SetPanelDepth(Component* panel, int depth);
/// These set the sorting order.
void SetSkeletonDepth(Component* skeleton, int depth);
void SetParticleDepth(Component* particles, int depth);

/// The template PATH/NAME; empty when there is none.
Template LoadAsset(std::string_view path, std::string_view name);

/// A copy of the template under `parent`, at scale one and where the template alone would lie on the screen. Null when
/// either is missing.
SceneObject* CreateObject(SceneObject* parent, const Template& source);

/// The same, giving the copy's T, which is also added to `list` even if the copy has none.
template <class T>
T* CreateObject(SceneObject* parent, const Template& source, std::vector<Ref<T>>* list = nullptr) {
  SceneObject* copy = CreateObject(parent, source);
  if (!copy) return nullptr;
  T* component = copy->Get<T>();
  if (list) list->emplace_back(component);
  return component;
}

}  // namespace Util
}  // namespace torqlet
