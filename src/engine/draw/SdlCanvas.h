#pragma once

#include <SDL.h>

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/BackgroundRasteriser.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/TextureCache.h"

namespace torqlet {

/// The Canvas of a window. It gathers triangles until the texture or the clip changes, and draws them in one call.
///
/// A picture is rasterised at the window's scale times its own enlargement, rounded up to a level: level n is
/// √2ⁿ times its natural size. While a picture grows or shrinks, a level that is at hand stands in for the right one.
/// A frame that has rasterised enough makes do with such stand-ins and leaves out new pictures that are still tiny or
/// mostly outside the clip, which spreads the cost of a popup over the frames in which it grows or slides in. A new
/// picture that is mostly outside the clip waits for the next frame in any case. Once a
/// sprite has settled at a level that only a stand-in shows, its own raster is made in the background and replaces the
/// stand-in when it is ready.
///
/// The frame's draw calls go to the renderer only at its end. A texture that the driver is still to draw from would
/// make it finish all that came before first, so every new picture of a frame is on its page before the first call.
class SdlCanvas final : public Canvas {
 public:
  /// With `stills` every frame is drawn at its best, however long that takes.
  SdlCanvas(SDL_Renderer& renderer, bool stills) : m_renderer(renderer), m_stills(stills), m_cache(renderer) {}

  /// `screen` is where the game's screen lies in the output, in pixels with y down.
  void Begin(const Rect& screen);
  void End();

  int DrawCalls() const { return m_drawCalls; }
  size_t TextureBytes() const { return m_cache.Bytes(); }

  void DrawSprite(const SpriteInfo& sprite, const Affine& world, const Rect& rect, Color tint,
                  const SpriteStyle& style) override;
  void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Affine& world, const Rect& rect,
                  Color tint) override;
  void DrawText(const TextBlock& text, const Affine& world, Vec2 topLeft, float alpha) override;
  void DrawStrip(std::span<const StripVertex> strip, const Affine& world, Blend blend) override;
  void SetClip(std::optional<Rect> clip) override;
  void SetScene(std::string_view name) override;

 private:
  using Key = TextureCache::Key;
  using Region = TextureCache::Region;

  struct Raster {
    const Region& region;
    /// Pixels a design pixel of the picture.
    float scale;
  };

  /// A draw call, with its share of the frame's vertices and indices.
  struct Batch {
    SDL_Texture* texture;
    SDL_Rect clip;
    size_t firstVertex, firstIndex;
  };

  /// How a picture's quads are placed and coloured.
  struct Brush {
    Affine toPixels;
    Rect uv;
    SDL_Color color;
    bool snap = false;
  };

  /// `shown` is the share of the picture inside the clip; `sprite` is given when the raster can be made in the
  /// background.
  template <class Rasterise>
  std::optional<Raster> Acquire(Key key, Vec2 size, float enlargement, float shown, Rasterise rasterise,
                                const SpriteInfo* sprite = nullptr);
  /// Counts this frame in.
  int FramesWanted(const Key& key);
  void AddFinishedRasters();
  float ShownShare(const Affine& world, const Rect& rect) const;
  bool IsVisible(const Affine& world, const Rect& rect) const;

  void Use(const Region& region);
  void AddVertex(const Brush& brush, Vec2 position, Vec2 part);
  /// `part` is the part of the picture, from (0, 0) at its bottom left to (1, 1).
  void AddQuad(const Brush& brush, const Rect& rect, const Rect& part);
  void AddSlices(const Brush& brush, const SpriteInfo& sprite, const Rect& rect, const SpriteStyle& style);
  void AddFan(const Brush& brush, const Rect& rect, const SpriteStyle& style);
  /// Ends the open batch.
  void Flush();
  /// SDL's renderer without shaders switches texturing off on the card when it updates a texture, yet goes on
  /// believing it on, so that the next pictures come out plain white. An empty draw without a texture makes it switch
  /// texturing on again for the next draw.
  void WakeTexturing();
  /// Indices count from the open batch's first vertex.
  int NextIndex() const;

  SDL_Renderer& m_renderer;
  bool m_stills;
  TextureCache m_cache;
  BackgroundRasteriser m_background;
  std::string m_scene;
  /// For how many frames in a row each missing raster has been asked for, up to this frame and the one before.
  std::unordered_map<Key, int, TextureCache::KeyHash> m_wanted, m_wantedBefore;

  Affine m_toPixels;
  float m_rasterScale = 0;
  int m_framesAtThisScale = 0;
  /// In this frame.
  std::chrono::nanoseconds m_timeRasterising{};
  Rect m_clip;
  SDL_Rect m_clipPixels{};

  Region m_batchRegion;
  size_t m_batchVertex = 0, m_batchIndex = 0;
  /// Of the whole frame.
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
  std::vector<Batch> m_batches;
  int m_drawCalls = 0;
};

}  // namespace torqlet
