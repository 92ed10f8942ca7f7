#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/resources/bundles/Zip.h"

namespace torqlet {

struct AudioClip;
struct Material;
struct Picture;
class Template;

/// Downloaded resources in memory. A bundle is a zip archive in which the resource PATH is PATH.xml (a template),
/// PATH.png or .jpg, PATH.wav or .ogg, PATH.txt, or PATH.json (a material: {"shader": NAME, "texture": PATH}).
class AssetBundle {
 public:
  static constexpr std::string_view kExtension = ".bundle";

  explicit AssetBundle(ZipEntries entries) : m_entries(std::move(entries)) {}

  /// Each leaves `asset` alone when the bundle holds no sound resource of that kind at the path.
  void Load(std::string_view path, std::shared_ptr<const Template>& asset) const;
  void Load(std::string_view path, std::shared_ptr<const Picture>& asset) const;
  void Load(std::string_view path, std::shared_ptr<const AudioClip>& asset) const;
  void Load(std::string_view path, std::shared_ptr<const std::string>& asset) const;
  void Load(std::string_view path, std::shared_ptr<Material>& asset) const;

 private:
  const std::string* Find(std::string_view path, std::string_view extension) const;
  /// Makes the entry a file among the assets of `folder`, and returns its path there.
  std::optional<std::string> Publish(std::string_view folder, std::string_view path, std::string_view extension) const;

  ZipEntries m_entries;
};

}  // namespace torqlet
