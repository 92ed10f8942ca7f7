#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/UI_Singleton.h"
#include "framework/resources/bundles/AssetBundleRef.h"

namespace torqlet {

/// The registry of downloaded bundles, and their downloader. A file is stored only when its MD5 is the one expected.
/// One download runs at a time; after a failed transfer the queue waits for the next LoadAsset. It survives scene
/// changes.
class AssetManager : public UI_Singleton<AssetManager> {
  TQ_COMPONENT(AssetManager, UI_Singleton<AssetManager>);

 public:
  using AssetBundleType = torqlet::AssetBundleType;
  using AssetType = torqlet::AssetType;
  using AssetBundleRef = torqlet::AssetBundleRef;

  /// For DataTable::LoadFile: whether downloaded tables are enciphered.
  static constexpr bool useEncrypt = true;

  /// Downloads the file unless it is registered or stored already. It gives up after `waitingTime` seconds without
  /// progress. A name that could lead out of the cache folder fails at once.
  static void LoadAsset(AssetBundleRef assetBundleRef, std::function<void(float)> progress,
                        std::function<void(int)> complete, float waitingTime);
  void DownRequestProgress(float waitingTime);

  /// Null when there is no such bundle. Names are in any letter case.
  const AssetBundle* LoadAssetBundle(std::string_view key);
  const AssetBundle* LoadUnitAssetBundle(std::string_view unitName);

  void UnloadAssetBundle(std::string_view key, bool unloadAllLoadedObjects);
  /// Those of the kind's whole group.
  void UnloadAssetBundle(AssetBundleType assetType, bool unloadAllLoadedObjects);
  void UnloadUnitAssetBundle(bool unloadAllLoadedObjects);

  template <class T>
  std::shared_ptr<T> GetAsset(AssetBundleType key, std::string_view assetName) {
    return Take<T>(LoadAssetBundle(EnumName(key)), assetName);
  }
  template <class T>
  std::shared_ptr<T> GetUnitAsset(std::string_view unitName, std::string_view assetName) {
    return Take<T>(LoadUnitAssetBundle(unitName), assetName);
  }

  void DebugPrint() const {}

 protected:
  void HandleCreated() override;
  void HandleQuit() override;

 private:
  using Registry = std::map<std::string, AssetBundleRef>;

  template <class T>
  static std::shared_ptr<T> Take(const AssetBundle* bundle, std::string_view assetName) {
    std::string path(assetName);
    std::ranges::replace(path, '\\', '/');
    std::shared_ptr<T> asset;
    if (bundle) bundle->Load(path, asset);
    return asset;
  }

  Routine Download(AssetBundleRef record, float waitingTime);
  void Finish(const AssetBundleRef& record, int outcome, bool continueQueue, float waitingTime);
  bool Register(const AssetBundleRef& record);
  bool RegisterUnits(const AssetBundleRef& archive);

  Registry m_assets;
  Registry m_unitAssets;
  std::deque<AssetBundleRef> m_assetDownQueue;
  bool m_isDownloading = false;
};

}  // namespace torqlet
