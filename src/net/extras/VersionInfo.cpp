/*
 * Reads lists of patches from JSON in two layouts and keeps the latest one as a file in the
 * download cache. Import accepts the server's layout and the one that Save writes, and passes each
 * entry through Add, which refuses repeated names. CheckPatch ties these together: it loads the
 * stored list, imports and saves the offered one, and returns the former.
 */
#include "net/extras/VersionInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/resources/DownloadCache.h"
#include "framework/util/Parsing.h"

namespace torqlet::Velmora {
namespace {

/// The name of the file and of its one member.
constexpr const char* kName = "VersionInfo";

// A list that is absent counts as empty, so a server may leave out either of its two.
std::vector<JSONObject> Entries(const JSONObject& data, std::string_view list) {
  return data.GetJSONList(list).value_or(std::vector<JSONObject>());
}

}  // namespace

std::filesystem::path VersionInfo::fullPath() {
  return DownloadCache::Folder() / kName;
}

PatchInfo VersionInfo::ConvertPatchInfo(AssetType assetType, const JSONObject& data) {
  return {assetType, data.GetString("name"), data.GetString("url"), data.GetString("version")};
}

void VersionInfo::Add(PatchInfo info) {
  if (std::ranges::count(patchInfos, info.name, &PatchInfo::name) > 0) {
    throw std::invalid_argument(fmt::format("The patch \"{}\" is listed twice", info.name));
  }
  Log::Debug("Patch {}", info.name);
  patchInfos.push_back(std::move(info));
}

void VersionInfo::Import(const JSONObject& data) {
  // Cleared first, so when a later entry throws, the list holds just the entries before it.
  patchInfos.clear();
  // This member marks the stored layout, where each entry names its own type. In the server's
  // layout the type follows from the list an entry is in, and a name may not occur in both lists.
  if (data.Has(kName)) {
    for (const JSONObject& entry : Entries(data, kName)) {
      Add(ConvertPatchInfo(Util::Parse<AssetType>(entry.GetString("patchType")), entry));
    }
    return;
  }
  for (const JSONObject& entry : Entries(data, "entityVersions")) Add(ConvertPatchInfo(AssetType::Table, entry));
  for (const JSONObject& entry : Entries(data, "assetVersions")) Add(ConvertPatchInfo(AssetType::AssetBundle, entry));
}

void VersionInfo::Load() {
  const auto text = DownloadCache::Read(kName);
  if (text) Log::Debug("text : {}", *text);
  Import(JSONObject(text.value_or("")));
}

void VersionInfo::Save() const {
  JsonList entries;
  for (const PatchInfo& info : patchInfos) {
    entries.push_back(
        JSONObject{{"patchType", info.patchType}, {"name", info.name}, {"url", info.url}, {"version", info.version}});
  }
  // The same name serves for the file and the member, which is how Import knows the layout when
  // Load reads it back.
  if (!DownloadCache::Write(kName, JSONObject{{kName, entries}}.ToString())) {
    throw std::runtime_error(fmt::format("{} cannot be written", fullPath().native()));
  }
}

VersionInfo PatchManager::CheckPatch(const JSONObject& data) {
  VersionInfo stored;
  try {
    stored.Load();
  } catch (const std::invalid_argument& error) {
    Log::Warning("The stored patch list is damaged, and is replaced: {}", error.what());
    // Import may have added some entries before it threw; a partial list must not pass for the
    // stored one.
    stored.patchInfos.clear();
  }
  // The order matters: the old list is read before Save replaces it, and Import comes before Save
  // so that a bad list from the server throws while the old file is still in place.
  VersionInfo offered;
  offered.Import(data);
  offered.Save();
  return stored;
}

}  // namespace torqlet::Velmora
