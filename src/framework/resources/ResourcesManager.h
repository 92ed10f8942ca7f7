#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/templates/Template.h"
#include "framework/resources/AssetBundleType.h"

namespace torqlet {

struct Material;

/// A folder of assets/art.
struct SpriteAtlas {
  std::string name;
  std::shared_ptr<Material> spriteMaterial;
};

/// Loads resources by path: from its cache, else from a downloaded bundle, else from the built-in assets.
class ResourcesManager {
 public:
  using Cache = std::map<AssetBundleType, std::map<std::string, std::any, std::less<>>>;

  /// Null when there is none. T is `const Template`, `const Picture`, `const AudioClip`, `const std::string` (a file of
  /// assets/text) or `Material`. Throws std::bad_cast when the path was loaded as another T before.
  template <class T>
  static std::shared_ptr<T> LoadAsset(AssetBundleType assetType, std::string_view path) {
    return LoadAsset<T>(assetType, EnumName(assetType), path);
  }
  /// For Template_Unit, `assetKey` names the unit whose bundle is asked.
  template <class T>
  static std::shared_ptr<T> LoadAsset(AssetBundleType assetType, std::string_view assetKey, std::string_view path);

  /// The same for a template, which is empty when there is none.
  static Template LoadTemplate(AssetBundleType assetType, std::string_view path);

  static std::optional<SpriteAtlas> LoadAtlas(std::string_view atlasName);
  static void LoadAtlasTexture(std::string_view atlasName);
  static void UnloadAtlasTexture(std::string_view atlasName);

  /// Empties the caches of the kind's group and unloads their bundles.
  static void CleanCached(AssetBundleType assetType);
  /// Empties the kind's cache, and returns true, if it holds at least that many.
  static bool CleanCachedOverNumberOf(AssetBundleType assetType, std::size_t number);

  static const Cache& cachedAsset();
  static void DebugPrint() {}

 private:
  Cache m_cachedAsset;
};

}  // namespace torqlet
