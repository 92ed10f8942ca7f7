/*
 * Finds a resource by path and remembers it by kind and path. LoadAsset looks in m_cachedAsset,
 * then in the downloaded bundles through LoadBundled, and last calls the LoadBuiltIn overload for
 * the type. The atlas functions work on the cached material of the atlas, so a texture set through
 * one call is seen by its other holders. The cleaning functions drop the cache's share of the
 * assets and can unload bundles too.
 */
#include "framework/resources/ResourcesManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/draw/ArtLibrary.h"
#include "framework/resources/Material.h"
#include "framework/resources/bundles/AssetManager.h"

namespace torqlet {
namespace {

constexpr std::string_view kAtlasFolder = "Atlas/";

// Passes a type as an argument without making a value of it, so that overload resolution picks the
// LoadBuiltIn for T.
template <class T>
using As = std::type_identity<T>;

std::string AtlasPath(std::string_view atlasName) {
  return fmt::format("{}{}", kAtlasFolder, atlasName);
}

std::shared_ptr<const Template> LoadBuiltIn(As<const Template>, std::string_view path) {
  const Template found = Template::Load(path);
  return found ? std::make_shared<Template>(found) : nullptr;
}

std::shared_ptr<const Picture> LoadBuiltIn(As<const Picture>, std::string_view path) {
  const Picture found{.art = ArtLibrary::Instance().FindTexture(path)};
  return found ? std::make_shared<Picture>(found) : nullptr;
}

std::shared_ptr<const AudioClip> LoadBuiltIn(As<const AudioClip>, std::string_view path) {
  return AudioClip::Load(path);
}

std::shared_ptr<const std::string> LoadBuiltIn(As<const std::string>, std::string_view path) {
  const auto found = Assets::Instance().Read(fmt::format("text/{}.txt", path));
  return found ? std::make_shared<std::string>(*found) : nullptr;
}

/// The built-in materials are those of the atlases.
std::shared_ptr<Material> LoadBuiltIn(As<Material>, std::string_view path) {
  // The prefix is tested first, because substr throws for a path shorter than the prefix.
  // "Atlas/Icons" asks the library for "Icons".
  const bool exists =
      path.starts_with(kAtlasFolder) && ArtLibrary::Instance().HasAtlas(path.substr(kAtlasFolder.size()));
  // Makes a new material on every call; callers share one only because LoadAsset caches it.
  return exists ? std::make_shared<Material>() : nullptr;
}

template <class T>
std::shared_ptr<T> LoadBundled(AssetBundleType assetType, std::string_view assetKey, std::string_view path) {
  // For None the manager is not even asked for, so such a load goes straight to the built-in
  // assets.
  AssetManager* bundles = assetType == AssetBundleType::None ? nullptr : AssetManager::Instance();
  if (!bundles) return nullptr;
  // A unit's own bundle comes before the general lookup for the kind; for other kinds assetKey
  // plays no part.
  const auto ofUnit = assetType == AssetBundleType::Template_Unit ? bundles->GetUnitAsset<T>(assetKey, path) : nullptr;
  return ofUnit ? ofUnit : bundles->GetAsset<T>(assetType, path);
}

}  // namespace

template <class T>
std::shared_ptr<T> ResourcesManager::LoadAsset(AssetBundleType assetType, std::string_view assetKey,
                                               std::string_view path) {
  std::string normalised(path);
  // Both spellings must reach the same cache entry: "Atlas\Icons" becomes "Atlas/Icons".
  std::ranges::replace(normalised, '\\', '/');
  Cache& cache = Runtime::Get<ResourcesManager>().m_cachedAsset;
  if (cache.contains(assetType) && cache[assetType].contains(normalised)) {
    // any_cast wants exactly the pointer type that was stored, const included: an entry kept as
    // const Picture cannot be read as Picture.
    return std::any_cast<std::shared_ptr<T>>(cache[assetType][normalised]);
  }
  std::shared_ptr<T> asset = LoadBundled<T>(assetType, assetKey, normalised);
  if (!asset) asset = LoadBuiltIn(As<T>(), normalised);
  // A miss is not stored, so the next call for the path searches all the sources again.
  if (asset) cache[assetType][normalised] = asset;
  return asset;
}

// The body of LoadAsset is visible only here, so each loadable type is instantiated here, and any
// other T fails to link. A new type also needs its own LoadBuiltIn overload.
#define TQ_LOADABLE(T) \
  template std::shared_ptr<T> ResourcesManager::LoadAsset(AssetBundleType, std::string_view, std::string_view)
TQ_LOADABLE(const Template);
TQ_LOADABLE(const Picture);
TQ_LOADABLE(const AudioClip);
TQ_LOADABLE(const std::string);
TQ_LOADABLE(Material);

Template ResourcesManager::LoadTemplate(AssetBundleType assetType, std::string_view path) {
  const auto found = LoadAsset<const Template>(assetType, path);
  return found ? *found : Template();
}

std::optional<SpriteAtlas> ResourcesManager::LoadAtlas(std::string_view atlasName) {
  // Without this check an unknown name would give a SpriteAtlas with a null material instead of
  // nothing.
  if (!ArtLibrary::Instance().HasAtlas(atlasName)) return std::nullopt;
  return SpriteAtlas{std::string(atlasName), LoadAsset<Material>(AssetBundleType::None, AtlasPath(atlasName))};
}

void ResourcesManager::LoadAtlasTexture(std::string_view atlasName) {
  // An atlas is not a picture of its own here: its sprites are drawn from their sources as they are needed.
  Util::LoadTexture(LoadAsset<Material>(AssetBundleType::None, AtlasPath(atlasName)).get(), {});
}

void ResourcesManager::UnloadAtlasTexture(std::string_view atlasName) {
  Util::UnloadTexture(LoadAsset<Material>(AssetBundleType::None, AtlasPath(atlasName)).get(), {});
}

void ResourcesManager::CleanCached(AssetBundleType assetType) {
  // Texture erases four kinds, and None erases them all. Only the cache's share goes: an asset
  // that someone still holds lives on.
  for (const AssetBundleType kind : GroupOf(assetType)) Runtime::Get<ResourcesManager>().m_cachedAsset.erase(kind);
  if (AssetManager* bundles = AssetManager::Find()) bundles->UnloadAssetBundle(assetType, false);
}

bool ResourcesManager::CleanCachedOverNumberOf(AssetBundleType assetType, std::size_t number) {
  Cache& cache = Runtime::Get<ResourcesManager>().m_cachedAsset;
  // A kind without an entry returns false even for 0, and contains keeps the indexing from
  // creating one. With a number of 50, 49 assets stay and 50 are cleared.
  if (!cache.contains(assetType) || cache[assetType].size() < number) return false;
  AssetManager* bundles = AssetManager::Find();
  if (bundles && assetType == AssetBundleType::Template_Unit) bundles->UnloadUnitAssetBundle(false);
  // Empties this kind alone, not its whole group as CleanCached does.
  cache[assetType].clear();
  return true;
}

const ResourcesManager::Cache& ResourcesManager::cachedAsset() {
  return Runtime::Get<ResourcesManager>().m_cachedAsset;
}

}  // namespace torqlet
