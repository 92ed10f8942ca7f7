/*
 * Renders evenly spaced poses of one skeleton animation into bitmaps, with Cairo doing the
 * compositing. ShootFilm goes over the frame times twice: the first pass gathers the bounds of the
 * poses, the second draws each pose through a SpriteCanvas. The first must finish before any
 * drawing, because the frames share one size and origin.
 */
#include "Filmstrip.h"

#include "engine/animation/Skeleton.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Cairo.h"
#include "engine/scene/Stage.h"

namespace torqlet {
namespace {

// Colour channels are scaled by the tint's alpha too, which keeps premultiplied pixels consistent.
// With alpha 0.5 and red 1, an opaque red of 255 becomes 127 in both channels. The clamp stops a
// factor above 1 from spilling into the neighbouring channel.
void Tint(Bitmap& bitmap, Color tint) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const auto channel = [&](int shift, float factor) {
      return static_cast<std::uint32_t>(static_cast<float>(pixel >> shift & 0xff) * std::clamp(factor, 0.f, 1.f))
             << shift;
    };
    pixel =
        channel(24, tint.a) | channel(16, tint.r * tint.a) | channel(8, tint.g * tint.a) | channel(0, tint.b * tint.a);
  }
}

/// Draws into a bitmap the only thing that skeletons draw, whole sprites, so that no display is needed.
class SpriteCanvas : public Canvas {
 public:
  explicit SpriteCanvas(Bitmap& target) : m_cairo(PaintOn(target)) {}

  void DrawSprite(const SpriteInfo& sprite, const Affine& world, const Rect& rect, Color tint,
                  const SpriteStyle& style) override {
    const Vec2 pixels{std::ceil(Length(world.x) * rect.Size().x), std::ceil(Length(world.y) * rect.Size().y)};
    Bitmap picture = ArtLibrary::Instance().Rasterise(sprite, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    Tint(picture, tint);

    // Maps picture pixels onto the rectangle, with row 0 at max.y because rows run downwards. A
    // side of 10 at scale 1.25 needs 12.5 pixels and gets 13, so each pixel spans 10/13 of a unit
    // and the rounding doesn't enlarge the sprite.
    const Affine place = world * Affine::From({rect.min.x, rect.max.y}, 0, rect.Size() / Vec2(pixels.x, -pixels.y));
    const cairo_matrix_t matrix{place.x.x, place.x.y, place.y.x, place.y.y, place.origin.x, place.origin.y};
    cairo_save(m_cairo.get());
    cairo_set_matrix(m_cairo.get(), &matrix);
    cairo_set_operator(m_cairo.get(), style.blend == Blend::Additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(m_cairo.get(), SurfaceOver(picture).get(), 0, 0);
    cairo_paint(m_cairo.get());
    cairo_restore(m_cairo.get());
  }

  void DrawBitmap(const std::shared_ptr<const Bitmap>&, const Affine&, const Rect&, Color) override {}
  void DrawText(const TextBlock&, const Affine&, Vec2, float) override {}
  void DrawStrip(std::span<const StripVertex>, const Affine&, Blend) override {}
  void SetClip(std::optional<Rect>) override {}

 private:
  CairoPtr m_cairo;
};

}  // namespace

std::vector<FilmFrame> ShootFilm(const std::string& path, const FilmOptions& options, float scale) {
  Skeleton& skeleton = Stage::Instance().Root().CreateChild().Add<Skeleton>();
  skeleton.Load(path, options.skin);
  skeleton.Play(options.animation);
  // Leaving here also protects the unchecked dereference of the animation's index below.
  if (!skeleton.IsPlaying()) return {};
  const auto& animations = skeleton.Data()->animations;
  const float duration = animations[*IndexOfNamed(animations, options.animation)].duration;
  // Restarting first makes the time absolute instead of adding it to the previous pose's.
  const auto seek = [&](float time) {
    skeleton.Restart();
    skeleton.Advance(time);
  };

  std::vector<FilmFrame> frames(options.frames);
  Rect view = Rect::Around({0, 0}, {1, 1});
  for (size_t i = 0; i < frames.size(); ++i) {
    // Samples the middle of each equal slice: 4 frames of a 2 second animation fall at 0.25, 0.75,
    // 1.25 and 1.75, so a loop's matching ends aren't both shown.
    frames[i].time = duration * (static_cast<float>(i) + 0.5f) / static_cast<float>(frames.size());
    seek(frames[i].time);
    view = view.Union(skeleton.PoseBounds());
  }
  view = view.Intersection(Rect::Around({0, 0}, kScreenSize));

  const Vec2 size = view.Size() * scale;
  for (FilmFrame& frame : frames) {
    seek(frame.time);
    frame.picture = Bitmap::Blank(static_cast<int>(size.x) + 1, static_cast<int>(size.y) + 1);
    SpriteCanvas canvas(frame.picture);
    // Moves the view's top left corner to pixel (0, 0) and flips y. At scale 2 with max.y 80, the
    // offset is 160, and a point at y 80 lands on row 0.
    skeleton.Draw(canvas, Affine::From(Vec2(-view.min.x, view.max.y) * scale, 0, {scale, -scale}), kWhite);
  }
  return frames;
}

}  // namespace torqlet
