/*
 * Fetches files one at a time into the cache folder and keeps two registries: m_assets for single
 * bundles, m_unitAssets for those unpacked from the unit archive. LoadAsset queues a record,
 * DownRequestProgress starts a Download routine for the front one, and Download ends in Finish,
 * which moves the queue on and reports the outcome. A stored file with the wanted MD5 skips the
 * transfer but is registered in the same way. Registry keys are lower-case names, so insertions
 * and lookups go through Lower.
 */
#include "framework/resources/bundles/AssetManager.h"

#include "engine/core/Assets.h"
#include "engine/core/Crypto.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Format.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Bind.h"
#include "framework/PrefsManager.h"
#include "framework/resources/DownloadCache.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/util/Well512.h"

namespace torqlet {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

/// Whether the record is the zip archive that holds one bundle for each unit.
bool IsUnitArchive(const AssetBundleRef& record) {
  return record.assetType == AssetType::AssetBundle &&
         record.assetName.find(Lower(EnumName(AssetBundleType::Template_Unit))) != std::string::npos;
}

std::string FileName(const AssetBundleRef& record) {
  // A table keeps its bare name, the one DataTable::LoadFile asks the cache for.
  if (record.assetType == AssetType::Table) return record.assetName;
  return record.assetName + std::string(IsUnitArchive(record) ? ".zip" : AssetBundle::kExtension);
}

fs::path UnitFolder(const AssetBundleRef& archive) {
  return DownloadCache::Folder() / archive.assetName;
}

bool IsExpected(const AssetBundleRef& record, std::string_view bytes) {
  return Crypto::ToHex(Crypto::Md5(bytes)) == record.version;
}

/// Whether the stored file is the version wanted. One that is not is deleted.
bool KeepIfCurrent(const AssetBundleRef& record) {
  const auto stored = DownloadCache::Read(FileName(record));
  if (stored && IsExpected(record, *stored)) return true;
  DownloadCache::Remove(FileName(record));
  // Units unpacked from an outdated archive go with it, and the cleared flag makes RegisterUnits
  // unpack the new one.
  if (IsUnitArchive(record)) {
    PrefsManager::SetIsUnzipUnitAsset(false);
    std::error_code ignored;
    fs::remove_all(UnitFolder(record), ignored);
  }
  return false;
}

bool UnpackUnits(const AssetBundleRef& archive) {
  std::error_code ignored;
  // Starting without the old folder keeps units that the new archive lacks from being registered.
  fs::remove_all(UnitFolder(archive), ignored);
  const auto entries = Unzip(ReadFile(archive.path).value_or(""));
  if (!entries) return false;
  for (const auto& [path, bytes] : *entries) {
    // Folders inside the archive are dropped: "a/b.x" gives "b.x". Without a slash, npos + 1 is 0,
    // which keeps the whole name.
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    if (DownloadCache::IsSafeName(name) && !WriteFileAtomically(UnitFolder(archive) / name, bytes)) return false;
  }
  return true;
}

/// No cache on the way may answer in the server's place.
std::string UncachedUrl(const std::string& url) {
  return Format("{0}{1}rnd={2}", url, url.find('?') == url.npos ? "?" : "&", Util::Rand());
}

const AssetBundle* LoadFrom(std::map<std::string, AssetBundleRef>& registry, std::string_view name) {
  const auto entry = registry.find(Lower(name));
  return entry == registry.end() ? nullptr : entry->second.LoadAssetBundle();
}

}  // namespace

TQ_BIND(AssetManager);

void AssetManager::HandleCreated() {
  Stage::Instance().KeepAcrossScenes(Object());
  std::error_code ignored;
  fs::create_directories(DownloadCache::Folder(), ignored);
}

void AssetManager::HandleQuit() {
  ResourcesManager::CleanCached(AssetBundleType::None);
  m_assets.clear();
  m_unitAssets.clear();
}

void AssetManager::LoadAsset(AssetBundleRef assetBundleRef, std::function<void(float)> progress,
                             std::function<void(int)> complete, float waitingTime) {
  assetBundleRef.progress = std::move(progress);
  // An empty function replaces a missing callback, so complete can be called untested; progress
  // may stay empty and is tested before each call.
  assetBundleRef.complete = complete ? std::move(complete) : [](int) {};
  AssetManager* self = Instance();
  if (!self || !DownloadCache::IsSafeName(assetBundleRef.assetName))
    return assetBundleRef.complete(AssetBundleRef::kFailed);
  // m_assets holds neither tables nor the unit archive, so asking for those again leads to a new
  // check of the stored file.
  if (self->m_assets.contains(Lower(assetBundleRef.assetName))) return assetBundleRef.complete(AssetBundleRef::kStored);
  self->m_assetDownQueue.push_back(std::move(assetBundleRef));
  self->DownRequestProgress(waitingTime);
}

void AssetManager::DownRequestProgress(float waitingTime) {
  if (m_isDownloading || m_assetDownQueue.empty()) return;
  AssetBundleRef next = std::move(m_assetDownQueue.front());
  m_assetDownQueue.pop_front();
  // Set before the routine starts, because Finish clears it: set afterwards, it would stay on if
  // the routine ended at once, and block the queue.
  m_isDownloading = true;
  StartRoutine(Download(std::move(next), waitingTime));
}

Routine AssetManager::Download(AssetBundleRef record, float waitingTime) {
  // This has to precede FileName and Register, which both go by the type.
  if (record.assetName == "lang") record.assetType = AssetType::Table;
  record.path = DownloadCache::Folder() / FileName(record);
  bool stored = KeepIfCurrent(record);
  if (!stored) {
    WebRequest request({UncachedUrl(record.strUrl)});
    float lastProgress = 0;
    for (float stalled = 0; stalled <= waitingTime && !request.IsDone();) {
      const float progress = request.Progress();
      if (record.progress) record.progress(progress);
      // Counts only the time without change. Readings of 0.2, 0.2 and 0.5 reset the count, add one
      // step, and reset it again, so a slow transfer that still moves is not given up.
      stalled = std::exchange(lastProgress, progress) == progress ? stalled + kStepSeconds : 0;
      co_await NextStep{};
    }
    const HttpResponse& response = request.Response();
    if (!request.IsDone() || !response.error.empty()) {
      // An empty error here means that the loop gave up on an unfinished request, which counts as
      // a timeout too.
      const bool timedOut = response.timedOut || response.error.empty();
      Finish(record, timedOut ? AssetBundleRef::kTimedOut : AssetBundleRef::kFailed, false, waitingTime);
      co_return;
    }
    if (record.progress) record.progress(1);
    // The hash is checked before writing, so a body that does not match never reaches the cache.
    stored = IsExpected(record, response.body) && DownloadCache::Write(FileName(record), response.body);
  }
  // What goes wrong with one file says nothing about the next, so the queue goes on.
  Finish(record, stored && Register(record) ? AssetBundleRef::kStored : AssetBundleRef::kFailed, true, waitingTime);
}

void AssetManager::Finish(const AssetBundleRef& record, int outcome, bool continueQueue, float waitingTime) {
  // Cleared first, so that DownRequestProgress, or a LoadAsset made inside the callback, can start
  // a download.
  m_isDownloading = false;
  if (continueQueue) DownRequestProgress(waitingTime);
  record.complete(outcome);
}

bool AssetManager::Register(const AssetBundleRef& record) {
  if (IsUnitArchive(record)) return RegisterUnits(record);
  if (record.assetType == AssetType::AssetBundle) m_assets[Lower(record.assetName)] = record;
  return true;
}

bool AssetManager::RegisterUnits(const AssetBundleRef& archive) {
  std::error_code missing;
  if (!PrefsManager::IsUnzipUnitAsset() || !fs::exists(UnitFolder(archive), missing)) {
    // A failed unpacking leaves the flag off, so the next registration begins again from the
    // archive.
    PrefsManager::SetIsUnzipUnitAsset(UnpackUnits(archive));
    if (!PrefsManager::IsUnzipUnitAsset()) return false;
  }
  for (const auto& file : fs::directory_iterator(UnitFolder(archive), missing)) {
    const std::string fileName = file.path().filename();
    if (fileName.find(AssetBundle::kExtension) == fileName.npos) continue;
    // What precedes the first dot names the unit: "Knight.a.b" gives "Knight".
    const std::string unit = fileName.substr(0, fileName.find('.'));
    m_unitAssets[Lower(unit)] = {.assetName = unit, .path = file.path()};
  }
  return true;
}

const AssetBundle* AssetManager::LoadAssetBundle(std::string_view key) {
  return LoadFrom(m_assets, key);
}

const AssetBundle* AssetManager::LoadUnitAssetBundle(std::string_view unitName) {
  return LoadFrom(m_unitAssets, unitName);
}

void AssetManager::UnloadAssetBundle(std::string_view key, bool unloadAllLoadedObjects) {
  const auto entry = m_assets.find(Lower(key));
  if (entry != m_assets.end()) entry->second.UnloadAssetBundle(unloadAllLoadedObjects);
}

void AssetManager::UnloadAssetBundle(AssetBundleType assetType, bool unloadAllLoadedObjects) {
  for (const AssetBundleType kind : GroupOf(assetType)) {
    // Units have their own registry; other kinds are found in m_assets under their enum names, as
    // in GetAsset.
    if (kind == AssetBundleType::Template_Unit) {
      UnloadUnitAssetBundle(unloadAllLoadedObjects);
    } else {
      UnloadAssetBundle(EnumName(kind), unloadAllLoadedObjects);
    }
  }
}

void AssetManager::UnloadUnitAssetBundle(bool unloadAllLoadedObjects) {
  for (auto& [name, record] : m_unitAssets) record.UnloadAssetBundle(unloadAllLoadedObjects);
}

}  // namespace torqlet
