/*
 * Gives materials their textures and takes them away again. The overloads with paths find both
 * through the cache of ResourcesManager, so they change the one material that its other holders
 * see as well, and leave the assignment to the overloads with a pointer.
 */
#include "framework/resources/Material.h"

#include "engine/core/Log.h"
#include "engine/draw/Bitmap.h"
#include "framework/resources/ResourcesManager.h"

namespace torqlet {
namespace {

std::shared_ptr<Material> BuiltInMaterial(std::string_view path) {
  return ResourcesManager::LoadAsset<Material>(AssetBundleType::None, path);
}

Picture BuiltInTexture(std::string_view path) {
  const auto texture = ResourcesManager::LoadAsset<const Picture>(AssetBundleType::None, path);
  // A missing texture becomes an empty Picture, so LoadTexture still returns the material, only
  // without a texture.
  return texture ? *texture : Picture();
}

}  // namespace

bool Material::RefreshShader() {
  const auto found = EnumFromName<Blend>(shaderName);
  shader = found.value_or(shader);
  return found.has_value();
}

std::shared_ptr<Material> Util::LoadTexture(std::string_view matPath, std::string_view texPath) {
  auto material = BuiltInMaterial(matPath);
  LoadTexture(material.get(), BuiltInTexture(texPath));
  return material;
}

void Util::LoadTexture(Material* material, const Picture& texture) {
  // The overload with paths passes its null material on to here, so that case is logged once and
  // needs no check there.
  if (!material) return Log::Error("Material Not Found");
  material->mainTexture = texture;
}

void Util::UnloadTexture(std::string_view matPath, std::string_view texPath) {
  UnloadTexture(BuiltInMaterial(matPath).get(), BuiltInTexture(texPath));
}

// Both are shared, so each is freed when its last holder lets go.
void Util::UnloadTexture(Material* material, const Picture&) {
  // The blank bitmap takes the place of the old picture, which loses this material as a holder.
  if (material) material->mainTexture = {.bitmap = std::make_shared<Bitmap>(Bitmap::Blank(1, 1))};
}

}  // namespace torqlet
