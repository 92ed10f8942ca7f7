#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace torqlet {

/// The borders of a nine-slice picture, in design pixels.
struct Slices {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Slices&) const = default;
};

/// What is known of a sprite without drawing it. Lives as long as the Runtime.
struct SpriteInfo {
  std::string name;
  /// The folder below art/: "Lobby_Atlas", or "UITexture/Track" for a texture.
  std::string atlas;
  /// In design pixels.
  Vec2 size{0, 0};
  /// The picture's top left corner in its own SVG coordinates (y down).
  Vec2 viewOrigin{0, 0};
  Slices slices;
  /// Its place in `ArtLibrary::All`.
  size_t index = 0;

  bool IsSliced() const { return slices != Slices{}; }
};

}  // namespace torqlet
