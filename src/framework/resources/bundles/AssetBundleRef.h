#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "framework/resources/AssetBundleType.h"
#include "framework/resources/bundles/AssetBundle.h"

namespace torqlet {

/// One bundle or data file: where it comes from, where it is stored, and its contents once they are loaded.
struct AssetBundleRef {
  /// The outcomes of a download.
  static constexpr int kStored = 1, kFailed = 0, kTimedOut = -1;

  bool loaded() const { return assetBundle.has_value(); }
  /// Null when the stored file is missing or damaged.
  const AssetBundle* LoadAssetBundle();
  /// What was taken from the bundle is shared, and lives for as long as anyone holds it, whatever the flag says.
  void UnloadAssetBundle(bool /*unloadAllLoadedObjects*/) { assetBundle.reset(); }

  AssetType assetType = AssetType::AssetBundle;
  std::string assetName;
  std::string strUrl;
  /// The MD5 of the file, in lower-case hexadecimal.
  std::string version;

  std::filesystem::path path;
  std::optional<AssetBundle> assetBundle;
  std::function<void(float fraction)> progress;
  std::function<void(int outcome)> complete;
};

}  // namespace torqlet
