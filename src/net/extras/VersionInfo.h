#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/formats/JSONObject.h"
#include "framework/resources/AssetBundleType.h"

namespace torqlet::Velmora {

struct PatchInfo {
  AssetType patchType = AssetType::Table;
  std::string name;
  std::string url;
  std::string version;

  bool operator==(const PatchInfo&) const = default;
};

/// The files that a server offers as patches, and the copy of that list in the download cache.
class VersionInfo {
 public:
  static std::filesystem::path fullPath();
  static PatchInfo ConvertPatchInfo(AssetType assetType, const JSONObject& data);

  /// Replaces the list by a stored one ("VersionInfo") or a server's ("entityVersions" and "assetVersions"). Throws
  /// std::invalid_argument for a repeated name or an unknown type.
  void Import(const JSONObject& data);
  /// A file that is missing or no JSON object gives an empty list.
  void Load();
  /// The old file stays until the new one is complete. Throws std::runtime_error.
  void Save() const;

  /// Names are unique.
  std::vector<PatchInfo> patchInfos;

 private:
  void Add(PatchInfo info);
};

namespace PatchManager {

/// Stores the server's list in place of the one before, which it returns. Stores nothing when Import throws.
VersionInfo CheckPatch(const JSONObject& data);

}  // namespace PatchManager
}  // namespace torqlet::Velmora
