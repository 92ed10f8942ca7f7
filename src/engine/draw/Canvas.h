#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"

namespace torqlet {

struct Bitmap;
struct SpriteInfo;
class TextBlock;

/// Which part of a sprite shows when it is partly filled: from the left, from the bottom, or clockwise from the top.
TQ_ENUM(FillDirection, None, Horizontal, Vertical, Radial);

TQ_ENUM(Blend, Normal, Additive);

struct SpriteStyle {
  /// Keeps the borders of a sprite that has some at their size, and stretches the rest.
  bool sliced = true;
  bool flipX = false, flipY = false;
  Blend blend = Blend::Normal;

  FillDirection fill = FillDirection::None;
  float fillAmount = 1;
  /// Fills from the right, from the top, or anticlockwise.
  bool fillInverted = false;

  /// The part of the sprite that is drawn, from (0, 0) at its bottom left to (1, 1). Ignored when slicing.
  Rect uv{{0, 0}, {1, 1}};
};

struct StripVertex {
  Vec2 position{0, 0};
  Color color;
};

/// What components draw on. Later drawing covers earlier drawing. `world` maps the given coordinates to the screen's
/// design pixels (origin at the centre, y up); pictures and text come out sharp at any window size.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void DrawSprite(const SpriteInfo& sprite, const Affine& world, const Rect& rect, Color tint = kWhite,
                          const SpriteStyle& style = {}) = 0;

  virtual void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Affine& world, const Rect& rect,
                          Color tint = kWhite) = 0;

  /// Draws the text with the top left corner of its printed box at `topLeft`. Its colours are its own.
  virtual void DrawText(const TextBlock& text, const Affine& world, Vec2 topLeft, float alpha = 1) = 0;

  /// Each vertex from the third on makes a triangle with the two before it.
  virtual void DrawStrip(std::span<const StripVertex> strip, const Affine& world, Blend blend = Blend::Normal) = 0;

  /// From now on nothing shows outside this part of the screen, in design pixels.
  virtual void SetClip(std::optional<Rect> clip) = 0;

  /// Names the scene of this frame, before anything is drawn, so that another's pictures need not be kept.
  virtual void SetScene(std::string_view /*name*/) {}

  void FillRect(const Affine& world, const Rect& rect, Color color, Blend blend = Blend::Normal) {
    const StripVertex corners[] = {
        {rect.min, color}, {{rect.max.x, rect.min.y}, color}, {{rect.min.x, rect.max.y}, color}, {rect.max, color}};
    DrawStrip(corners, world, blend);
  }
};

}  // namespace torqlet
