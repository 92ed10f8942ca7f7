#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Bitmap.h"
#include "engine/draw/SpriteInfo.h"

namespace torqlet {

/// Every sprite below assets/art, as docs/art.md describes them. Looking one up draws nothing and needs no window.
/// A file that cannot be read, or a name used twice, goes to Problems.
class ArtLibrary {
 public:
  ArtLibrary();
  ~ArtLibrary();

  static const ArtLibrary& Instance();

  /// Null when there is no such sprite; reporting that is the caller's choice.
  const SpriteInfo* Find(std::string_view name) const;

  /// Looks in that atlas first, then in all.
  const SpriteInfo* Find(std::string_view atlas, std::string_view name) const;

  /// The texture "UITexture/FOLDER/NAME", from that folder only.
  const SpriteInfo* FindTexture(std::string_view path) const;

  bool HasAtlas(std::string_view atlas) const;
  const std::deque<SpriteInfo>& All() const { return m_sprites; }

  /// An attribute of the element with that id in the sprite, or else in its file or the shared parts.
  std::optional<std::string> Attribute(const SpriteInfo& sprite, std::string_view id, const char* attribute) const;

  /// The sprite as an SVG document that needs nothing else.
  std::string Compose(const SpriteInfo& sprite) const;

  /// The sprite stretched to that many pixels.
  Bitmap Rasterise(const SpriteInfo& sprite, int width, int height) const;

  /// A composed sprite stretched to that many pixels; `error` says why it could not be drawn. Safe on any thread.
  static Bitmap Render(std::string_view svg, int width, int height, std::string& error);

 private:
  struct Sources;

  void AddFile(const std::string& path);

  std::deque<SpriteInfo> m_sprites;
  std::unique_ptr<Sources> m_sources;
};

}  // namespace torqlet
