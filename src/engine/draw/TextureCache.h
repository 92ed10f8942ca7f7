#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Owned.h"
#include "engine/draw/ShelfPacker.h"

namespace torqlet {

/// The one blend mode that everything is drawn with. A colour whose alpha is 0 adds its light under it.
SDL_BlendMode PremultipliedBlending();

/// Keeps rasterised pictures on the graphics card. Small ones share a few pages, so that they draw in one call; large
/// ones get a texture each. What has not been drawn for a while makes room, and nothing goes in the frame it is drawn.
class TextureCache {
 public:
  struct Key {
    enum class Kind : std::uint8_t { Sprite, Text, Bitmap };

    Kind kind;
    std::uint64_t id;
    /// Which of the picture's sizes; the canvas says what the numbers mean.
    int level = 0;

    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    size_t operator()(const Key& key) const { return (key.id * 32 + key.level) * 4 + static_cast<size_t>(key.kind); }
  };

  struct Region {
    SDL_Texture* texture = nullptr;
    /// `min` is the top left corner.
    Rect uv;
    /// Whether the texture is a page, which is white at `WhiteUv`.
    bool onPage = false;
  };

  explicit TextureCache(SDL_Renderer& renderer) : m_renderer(renderer) {}

  /// Drops everything; pages are `pageSide` pixels square from now on.
  void Reset(int pageSide);
  /// Keeps the emptied pages, which are dear to make. Only before a frame's first picture.
  void DropPictures();
  void NextFrame();

  /// Counts as a use. The result holds until the next frame.
  const Region* Find(const Key& key);
  /// `source` is kept alive as long as the picture, for keys made of an address.
  const Region& Add(const Key& key, const Bitmap& bitmap, std::shared_ptr<const void> source = nullptr);

  Vec2 WhiteUv() const;
  size_t Bytes() const;

 private:
  using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;

  struct Page {
    TexturePtr texture;
    ShelfPacker packer;
  };

  struct Entry {
    Region region;
    Page* page = nullptr;
    PixelRect place;
    TexturePtr ownTexture;
    std::shared_ptr<const void> source;
    std::int64_t lastUsed = 0;
  };

  TexturePtr MakeTexture(int width, int height);
  void AddPage();
  bool TryPlace(Entry& entry, int width, int height);
  void Place(Entry& entry, int width, int height);
  template <class Predicate>
  void Evict(std::int64_t idleFrames, Predicate among);

  SDL_Renderer& m_renderer;
  int m_pageSide = 0;
  std::int64_t m_frame = 0;
  std::list<Page> m_pages;
  std::unordered_map<Key, Entry, KeyHash> m_entries;
};

}  // namespace torqlet
