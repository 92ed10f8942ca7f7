/*
 * Helpers that put pictures, texts and drawing order on widgets and make objects from templates.
 * The setters return early without a target, and assets that cannot be found are reported to
 * Problems by their full path.
 */
#include "framework/util/Display.h"

#include <fmt/format.h>

#include "engine/core/Problems.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "framework/resources/Picture.h"
#include "framework/resources/ResourcesManager.h"

namespace torqlet::Util {

void SetUISpriteFileName(Sprite* sprite, std::string_view spriteName, bool autoSize) {
  if (!sprite) return;
  sprite->SetImage(spriteName);
  // The size is known only once the image is set; without picture information the widget keeps its
  // old size.
  if (autoSize && sprite->Info()) sprite->SetSize(sprite->Info()->size);
}

void SetUITexture(Texture* texture, std::string_view folder, std::string_view name) {
  if (!texture) return;
  const std::string path = fmt::format("UITexture/{}/{}", folder, name);
  const auto picture = ResourcesManager::LoadAsset<const Picture>(AssetBundleType::Texture, path);
  // Leaving before ShowOn keeps the picture and size that the widget had.
  if (!picture) return Problems::Report("Missing texture: " + path);
  picture->ShowOn(*texture);
  texture->SetSize(picture->Size());
}

void SetUILabel(Label* label, std::string_view text) {
  if (label) label->SetText(text);
}

void SetPanelDepth(Component* panel, int depth) {
  // Both values change together here, while the skeleton and particle setters leave the object's
  // depth alone.
  if (panel) panel->Object().sortingOrder = panel->Object().depth = depth;
}

void SetSkeletonDepth(Component* skeleton, int depth) {
  if (skeleton) skeleton->Object().sortingOrder = depth;
}

void SetParticleDepth(Component* particles, int depth) {
  if (particles) particles->Object().sortingOrder = depth;
}

Template LoadAsset(std::string_view path, std::string_view name) {
  const std::string fullPath = fmt::format("{}/{}", path, name);
  const Template found = ResourcesManager::LoadTemplate(AssetBundleType::Template, fullPath);
  if (!found) Problems::Report("Missing template: " + fullPath);
  return found;
}

SceneObject* CreateObject(SceneObject* parent, const Template& source) {
  if (!parent || !source) return nullptr;
  SceneObject& copy = source.Instantiate(*parent);
  // The copy's position is read as pixels and set as a world position, which cancels the parent's
  // offset: x = 300 goes to 300 / kPixelsPerUnit wherever the parent lies.
  copy.SetWorldPosition(copy.position / kPixelsPerUnit);
  copy.SetScale(1);
  return &copy;
}

}  // namespace torqlet::Util
