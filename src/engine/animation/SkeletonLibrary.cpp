/*
 * Finds a skeleton among those already parsed or else reads, parses and stores it, so a missing
 * file or a parse that throws leaves no entry and the next call tries again.
 */
#include "engine/animation/SkeletonLibrary.h"

#include <fmt/core.h>

#include "engine/animation/SkeletonParser.h"
#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"

namespace torqlet {
namespace {

constexpr std::string_view kFolder = "skeletons", kExtension = ".skel";

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLibrary::Find(std::string_view path) {
  auto& loaded = Runtime::Get<SkeletonLibrary>().m_loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  const auto text = Assets::Instance().Read(fmt::format("{}/{}{}", kFolder, path, kExtension));
  if (!text) return nullptr;
  return loaded.emplace(path, std::make_shared<const SkeletonData>(ParseSkeleton(path, *text))).first->second;
}

std::vector<std::string> SkeletonLibrary::Paths() {
  std::vector<std::string> paths = Assets::Instance().List(kFolder, kExtension);
  // "skeletons/Garage/box.skel" becomes "Garage/box", the form that Find takes.
  for (std::string& path : paths) path.erase(path.size() - kExtension.size()).erase(0, kFolder.size() + 1);
  return paths;
}

}  // namespace torqlet
