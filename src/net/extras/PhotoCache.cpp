/*
 * Keeps decoded pictures in memory and the bytes they came from in files named by a hash of the
 * address. Find looks in memory first and then on disk, and Store fills both from a reply. Each
 * successful use of a file renews its access time, which the constructor compares with the age
 * limit when it clears old files. Rounded copies are made from the decoded pictures and stay in
 * memory only.
 */
#include "net/extras/PhotoCache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Bitmap.h"
#include "engine/platform/Device.h"
#include "framework/extras/Texts.h"

namespace torqlet {
namespace {

namespace fs = std::filesystem;

// If stat fails, the zeroed status stands for 1970, so the file counts as old.
DateTime LastAccess(const fs::path& file) {
  struct stat status {};
  stat(file.c_str(), &status);
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(status.st_atime));
}

// Many file systems do not record reads by themselves.
void NoteAccess(const fs::path& file) {
  // The first entry is the access time; UTIME_OMIT leaves the modification time alone.
  const timespec times[] = {{DateTime::UtcNow().UnixMilliseconds() / TimeSpan::kSecond, 0}, {0, UTIME_OMIT}};
  utimensat(AT_FDCWD, file.c_str(), times, 0);
}

/// How far a pixel lies into a corner along one side, from 0 where the curve begins to 1 at the edge.
float CornerDepth(int pixel, int length, float fraction) {
  // The fraction must be above 0. For pixel 0 of 10 and a fraction of 0.25, the centre is 0.05 and
  // the depth 1 - 0.05 / 0.25 = 0.8; pixel 1 gives 0.4.
  const float centre = (static_cast<float>(pixel) + 0.5f) / static_cast<float>(length);
  return std::max(0.f, 1 - std::min(centre, 1 - centre) / fraction);
}

Bitmap WithoutCorners(Bitmap picture, float fraction) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Beyond 1 the pixel lies outside the curve. In a 10 by 10 picture with 0.25, a corner pixel
      // has hypot(0.8, 0.8) = 1.13 and is cleared, while its neighbour has hypot(0.8, 0.4) = 0.89
      // and stays.
      const float distance =
          std::hypot(CornerDepth(x, picture.width, fraction), CornerDepth(y, picture.height, fraction));
      if (distance > 1) picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = 0;
    }
  }
  return picture;
}

}  // namespace

PhotoCache::PhotoCache() : m_folder(Device::Instance().CacheFolder() / "fb_photo_cache") {
  std::error_code ignored;
  // Given an error code, the iterator treats a folder that does not exist as empty instead of
  // throwing.
  for (const auto& file : fs::directory_iterator(m_folder, ignored)) {
    if (LastAccess(file).AddDays(IMAGE_AGE) < DateTime::UtcNow()) fs::remove(file, ignored);
  }
}

PhotoCache& PhotoCache::Instance() {
  return Runtime::Get<PhotoCache>();
}

fs::path PhotoCache::FileOf(const std::string& url) const {
  return m_folder / Util::MD5(url, Util::Encoding::UTF8);
}

PhotoCache::Photo PhotoCache::Keep(const std::string& url, std::string_view bytes) {
  auto picture = Bitmap::Decode(bytes);
  // Only bytes that decode get an entry, so a failure is not remembered and the address can be
  // tried again.
  return picture ? m_cachedTexture[url] = std::make_shared<Bitmap>(std::move(*picture)) : nullptr;
}

PhotoCache::Photo PhotoCache::Find(const std::string& url) {
  if (const auto cached = m_cachedTexture.find(url); cached != m_cachedTexture.end()) return cached->second;
  const fs::path file = FileOf(url);
  const Photo photo = Keep(url, ReadFile(file).value_or(""));
  std::error_code ignored;
  if (photo) {
    NoteAccess(file);
  } else {
    fs::remove(file, ignored);
  }
  return photo;
}

PhotoCache::Photo PhotoCache::Store(const std::string& url, const HttpResponse& response) {
  const Photo photo = response.error.empty() ? Keep(url, response.body) : nullptr;
  // Written only after decoding, so a reply that is no picture does not reach the disk. The
  // picture is returned even if the file cannot be written.
  if (photo && WriteFileAtomically(FileOf(url), response.body)) NoteAccess(FileOf(url));
  return photo;
}

PhotoCache::Photo PhotoCache::Rounded(const Photo& photo, float fraction) {
  // The key shares ownership of the source picture, so its address cannot be reused by another
  // picture while the entry exists.
  Photo& rounded = m_cachedRoundTexture[{photo, fraction}];
  // Half the side is the largest radius that fits, so 0.8 looks the same as 0.5, though each has
  // its own entry.
  if (!rounded) rounded = std::make_shared<Bitmap>(WithoutCorners(*photo, std::min(fraction, 0.5f)));
  return rounded;
}

}  // namespace torqlet
