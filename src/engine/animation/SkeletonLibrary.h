#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace torqlet {

/// The skeletons below assets/skeletons, each read once, when it is first asked for.
class SkeletonLibrary {
 public:
  /// By its path ("Garage/box"); null when there is no such file. Throws when the file has a mistake.
  static std::shared_ptr<const SkeletonData> Find(std::string_view path);

  static std::vector<std::string> Paths();

 private:
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> m_loaded;
};

}  // namespace torqlet
