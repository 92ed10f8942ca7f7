#pragma once

#include <memory>

#include "engine/core/Geometry.h"

namespace torqlet {

struct Bitmap;
struct SpriteInfo;
class Texture;

/// A texture: built-in art, decoded pixels, or neither. Cheap to copy.
struct Picture {
  const SpriteInfo* art = nullptr;
  std::shared_ptr<const Bitmap> bitmap;

  explicit operator bool() const { return art || bitmap; }
  bool operator==(const Picture&) const = default;

  /// In pixels.
  Vec2 Size() const;
  void ShowOn(Texture& widget) const;
};

}  // namespace torqlet
