#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/WebRequest.h"

namespace torqlet {

struct Bitmap;

/// Pictures from the web by address: in memory for the run, and on disk for as long as they are used.
class PhotoCache {
 public:
  using Photo = std::shared_ptr<const Bitmap>;

  /// Days that a file may go unused.
  static constexpr int IMAGE_AGE = 7;

  /// Deletes the files that are older.
  PhotoCache();

  static PhotoCache& Instance();

  /// From memory or disk; null when it has to be fetched. A damaged file is deleted.
  Photo Find(const std::string& url);
  /// Keeps the picture in a reply; null when there is none.
  Photo Store(const std::string& url, const HttpResponse& response);
  /// A copy without its corners, whose radius is that fraction of the width and of the height.
  Photo Rounded(const Photo& photo, float fraction);

  std::filesystem::path FileOf(const std::string& url) const;

 private:
  Photo Keep(const std::string& url, std::string_view bytes);

  std::filesystem::path m_folder;
  std::map<std::string, Photo> m_cachedTexture;
  std::map<std::pair<Photo, float>, Photo> m_cachedRoundTexture;
};

}  // namespace torqlet
