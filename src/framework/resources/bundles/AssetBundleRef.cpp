/*
 * Reads and unzips the stored file on first use and keeps the result; a failed attempt keeps
 * nothing, so the next call tries again.
 */
#include "framework/resources/bundles/AssetBundleRef.h"

#include "engine/core/Assets.h"

namespace torqlet {

const AssetBundle* AssetBundleRef::LoadAssetBundle() {
  if (!assetBundle) {
    const auto bytes = ReadFile(path);
    if (auto entries = bytes ? Unzip(*bytes) : std::nullopt) assetBundle.emplace(std::move(*entries));
  }
  // Points into this object, so the pointer is valid only until UnloadAssetBundle resets the
  // bundle.
  return assetBundle ? &*assetBundle : nullptr;
}

}  // namespace torqlet
