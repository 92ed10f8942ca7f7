/*
 * Turns sprites, bitmaps, text and strips into coloured triangles and hands them to SDL in
 * batches. A draw call for a picture gets a texture region from the cache, lets Use open a batch
 * on its texture, then appends vertices and indices; a change of texture or clip closes the batch
 * through Flush. Begin comes first in a frame, because it sets the pixel transform, clip and
 * raster scale that the draw calls read. End submits the batches in the order they were drawn and
 * empties the lists for the next frame.
 */
#include "engine/draw/SdlCanvas.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/TextBlock.h"

namespace torqlet {
namespace {

// Two levels double the size, so these run from an eighth of the natural size to four times it.
constexpr int kLowestLevel = -6, kHighestLevel = 4;
/// A picture may be shown this much larger than its raster, so that a button that swells keeps its level.
constexpr float kStretchAllowed = 1.12f;
constexpr float kLargestRasterSide = 4096;
// Serves both for a window scale that has stopped changing and for a raster that has been asked
// for in consecutive frames.
constexpr int kFramesToSettle = 8;
constexpr std::chrono::milliseconds kRasterisingPerFrame{6};
constexpr float kTinyEnlargement = 0.25f;
/// The share of a picture that lies inside the clip, below which it is as good as hidden.
constexpr float kBarelyShown = 0.25f;

constexpr int kSmallPageSide = 2048, kLargePageSide = 4096;
constexpr float kLargePagesFromScale = 1.4f;

constexpr Rect kScreen{{-kScreenSize.x / 2, -kScreenSize.y / 2}, {kScreenSize.x / 2, kScreenSize.y / 2}};
constexpr Rect kWhole{{0, 0}, {1, 1}};

// For an enlargement of 1.5, 2 * log2(1.5 / 1.12) is 0.84, which rounds up to level 1. That raster
// is 1.41 times the natural size and is stretched by another 1.06.
int LevelFor(float enlargement) {
  const float level = std::ceil(2 * std::log2(enlargement / kStretchAllowed));
  return static_cast<int>(std::clamp<float>(level, kLowestLevel, kHighestLevel));
}

// With premultiplied blending, a source alpha of 0 leaves what is below at full strength and adds
// the colour to it. Both blends thus share one blend mode and can share a batch: half-transparent
// red becomes (128, 0, 0, 128), or (128, 0, 0, 0) when additive.
SDL_Color Premultiplied(Color color, Blend blend) {
  const auto byte = [](float part) { return static_cast<Uint8>(std::lround(std::clamp(part, 0.f, 1.f) * 255)); };
  return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
          byte(blend == Blend::Additive ? 0 : color.a)};
}

// Halves go up on both sides of zero, so 0.5 becomes 1 and -0.5 becomes 0.
Vec2 Round(Vec2 v) {
  return {std::floor(v.x + 0.5f), std::floor(v.y + 0.5f)};
}

/// A sprite's raster at that scale, in whole pixels.
std::array<int, 2> PixelsOf(const SpriteInfo& sprite, float scale) {
  const Vec2 pixels = Round(sprite.size * scale);
  return {std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y))};
}

/// Only such pictures are moved onto whole pixels: one that turns or swells would tremble.
bool IsUprightAtNaturalSize(const Affine& world) {
  return world.x.y == 0 && world.y.x == 0 && std::abs(world.x.x) == 1 && std::abs(world.y.y) == 1;
}

Vec2 PointIn(const Rect& rect, Vec2 part) {
  return rect.min + rect.Size() * part;
}

// A rect from -100 to 100 filled to 0.25 hides 150 and leaves -100 to -50. The same cut is made to
// the sprite's uv, so the picture is cut off and not squeezed. A radial fill passes through whole,
// since AddFan does the cutting.
Rect FilledPart(const Rect& rect, const SpriteStyle& style) {
  if (style.fill == FillDirection::None || style.fill == FillDirection::Radial) return rect;
  const int axis = style.fill == FillDirection::Horizontal ? 0 : 1;
  const float hidden = rect.Size()[axis] * (1 - std::clamp(style.fillAmount, 0.f, 1.f));
  Rect filled = rect;
  if (style.fillInverted) {
    filled.min[axis] += hidden;
  } else {
    filled.max[axis] -= hidden;
  }
  return filled;
}

/// The four lines that cut one axis of a nine-slice picture: where they are drawn, and where they are in the picture.
struct Cuts {
  std::array<float, 4> at, part;

  // Borders that do not fit shrink by one common factor: 20 and 40 in a space of 30 become 10 and
  // 20, and the middle cell is left without width. A flip trades the two borders, because the
  // brush's uv is mirrored as well.
  Cuts(float from, float to, float size, float first, float last, bool flipped) {
    if (flipped) std::swap(first, last);
    const float squeeze = first + last > to - from ? (to - from) / (first + last) : 1;
    at = {from, from + first * squeeze, to - last * squeeze, to};
    part = {0, first / size, 1 - last / size, 1};
  }

  // The cell must have some width, or this divides by zero; AddSlices passes over empty cells
  // before it asks.
  float PartAt(size_t cell, float position) const {
    return part[cell] + (part[cell + 1] - part[cell]) * (position - at[cell]) / (at[cell + 1] - at[cell]);
  }
};

}  // namespace

void SdlCanvas::Begin(const Rect& screen) {
  const float scale = screen.Size().x / kScreenSize.x;
  // This must come before m_toPixels is replaced, as it still holds the scale of the frame before.
  m_framesAtThisScale = scale == m_toPixels.x.x ? std::min(m_framesAtThisScale + 1, kFramesToSettle) : 0;
  m_toPixels = {{scale, 0}, {0, -screen.Size().y / kScreenSize.y}, screen.Centre()};

  // While the window is being resized, the old rasters are stretched.
  if (scale != m_rasterScale && (m_rasterScale == 0 || m_stills || m_framesAtThisScale == kFramesToSettle)) {
    // A cache key holds a level but no scale, so rasters made for another scale would pass for the
    // right ones if they stayed.
    m_rasterScale = scale;
    m_cache.Reset(scale < kLargePagesFromScale ? kSmallPageSide : kLargePageSide);
    m_background.Cancel();
  }
  m_cache.NextFrame();
  AddFinishedRasters();
  // Last frame's counts become the ones to continue from. A raster that was not asked for in that
  // frame is missing there, and its count starts again at 1.
  std::swap(m_wanted, m_wantedBefore);
  m_wanted.clear();
  m_batchRegion = {};
  m_drawCalls = 0;
  m_timeRasterising = {};

  SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&m_renderer);
  SDL_SetRenderDrawBlendMode(&m_renderer, PremultipliedBlending());
  // The emptied clip differs from the whole screen, so SetClip does not return early and works out
  // m_clipPixels anew for this frame's transform.
  m_clip = {};
  SetClip(std::nullopt);
}

void SdlCanvas::End() {
  // The open batch is not in m_batches until it is flushed.
  Flush();
  WakeTexturing();
  const auto count = [](size_t from, size_t to) { return static_cast<int>(to - from); };
  // A batch stores only where it starts; it ends where the next one starts, or at the end of the
  // lists. Its indices count from its own first vertex, hence the pointer to that vertex.
  for (size_t i = 0; i < m_batches.size(); ++i) {
    const Batch& batch = m_batches[i];
    const bool isLast = i + 1 == m_batches.size();
    const size_t vertexEnd = isLast ? m_vertices.size() : m_batches[i + 1].firstVertex;
    const size_t indexEnd = isLast ? m_indices.size() : m_batches[i + 1].firstIndex;
    SDL_RenderSetClipRect(&m_renderer, &batch.clip);
    SDL_RenderGeometry(&m_renderer, batch.texture, &m_vertices[batch.firstVertex], count(batch.firstVertex, vertexEnd),
                       &m_indices[batch.firstIndex], count(batch.firstIndex, indexEnd));
  }
  m_drawCalls = static_cast<int>(m_batches.size());
  m_batches.clear();
  m_vertices.clear();
  m_indices.clear();
  // The lists are empty again, so a batch start left over from this frame would point past their
  // ends.
  m_batchVertex = m_batchIndex = 0;
}

void SdlCanvas::SetClip(std::optional<Rect> clip) {
  const Rect next = clip ? clip->Intersection(kScreen) : kScreen;
  if (next == m_clip) return;
  // The open batch must be closed while m_clipPixels still holds the clip it was drawn under.
  Flush();
  m_clip = next;
  // An empty clip leaves m_clipPixels as it was, because IsVisible and DrawStrip let nothing
  // through while m_clip is empty.
  if (next.IsEmpty()) return;

  const Rect pixels = m_toPixels.Bounds(next);
  // Rounding the corners, and not the size, makes clips that share an edge meet on the same pixel.
  const Vec2 corner = Round(pixels.min), size = Round(pixels.max) - corner;
  m_clipPixels = {static_cast<int>(corner.x), static_cast<int>(corner.y), std::max(1, static_cast<int>(size.x)),
                  std::max(1, static_cast<int>(size.y))};
}

void SdlCanvas::SetScene(std::string_view name) {
  if (name == m_scene) return;
  m_scene = name;
  m_cache.DropPictures();
  m_background.Cancel();
}

void SdlCanvas::AddFinishedRasters() {
  for (const auto& finished : m_background.TakeFinished()) {
    if (!finished.error.empty()) {
      Problems::Report(fmt::format("The sprite {} cannot be drawn: {}",
                                   ArtLibrary::Instance().All()[finished.key.id].name, finished.error));
    }
    // The bitmap is added after an error too, so that Acquire finds the key and does not ask for
    // it every frame. The raster may also have been made in the foreground meanwhile.
    if (!m_cache.Find(finished.key)) m_cache.Add(finished.key, finished.bitmap);
  }
}

// Compares areas of upright bounding boxes: a picture of 100 by 100 with a strip of 20 inside the
// clip gives 0.2. A box without area gives 0.
float SdlCanvas::ShownShare(const Affine& world, const Rect& rect) const {
  const Rect bounds = world.Bounds(rect);
  const Vec2 whole = bounds.Size(), shown = bounds.Intersection(m_clip).Size();
  return whole.x * whole.y > 0 ? shown.x * shown.y / (whole.x * whole.y) : 0;
}

bool SdlCanvas::IsVisible(const Affine& world, const Rect& rect) const {
  // A determinant of zero, infinity or NaN is not normal, so a picture squashed flat is never
  // rasterised.
  return !rect.IsEmpty() && std::isnormal(world.Determinant()) && !world.Bounds(rect).Intersection(m_clip).IsEmpty();
}

// Adds one to the previous frame's count, not to this frame's, so a picture drawn twice in a frame
// still counts once.
int SdlCanvas::FramesWanted(const Key& key) {
  const auto before = m_wantedBefore.find(key);
  return m_wanted[key] = before == m_wantedBefore.end() ? 1 : before->second + 1;
}

template <class Rasterise>
std::optional<SdlCanvas::Raster> SdlCanvas::Acquire(Key key, Vec2 size, float enlargement, float shown,
                                                    Rasterise rasterise, const SpriteInfo* sprite) {
  const auto scaleAt = [&](int level) {
    // At a raster scale of 1.5, level 2 asks for 3 pixels a design pixel. A picture 2000 wide
    // would need 6000, so it gets 4096 / 2000, about 2.05, instead.
    const float scale = level == 0 ? m_rasterScale : m_rasterScale * std::exp2(static_cast<float>(level) / 2);
    return std::min(scale, kLargestRasterSide / std::max(size.x, size.y));
  };
  key.level = enlargement == 1 ? 0 : LevelFor(enlargement);
  if (const Region* region = m_cache.Find(key)) return Raster{*region, scaleAt(key.level)};

  // The time is checked before a raster is begun, so a frame can exceed the limit by the last one
  // it makes.
  const bool isOutOfTime = m_timeRasterising > kRasterisingPerFrame;
  const int framesWanted = m_stills ? 0 : FramesWanted(key);
  const bool hasSettled = framesWanted >= kFramesToSettle;
  if (!m_stills && (!hasSettled || isOutOfTime || sprite)) {
    // The nearest sharper raster stands in, or else the nearest coarser one that is at least the natural size.
    std::optional<Raster> standIn;
    for (int level = key.level + 1; !standIn && level <= kHighestLevel; ++level) {
      if (const Region* region = m_cache.Find({key.kind, key.id, level})) standIn.emplace(*region, scaleAt(level));
    }
    for (int level = key.level - 1; !standIn && level >= 0; --level) {
      if (const Region* region = m_cache.Find({key.kind, key.id, level})) standIn.emplace(*region, scaleAt(level));
    }
    if (standIn) {
      // The sprite is asked for again in every frame until its raster arrives, so a pending key
      // must not be queued twice.
      if (hasSettled && sprite && !m_background.IsPending(key)) {
        const auto [width, height] = PixelsOf(*sprite, scaleAt(key.level));
        m_background.Add(key, ArtLibrary::Instance().Compose(*sprite), width, height);
      }
      return standIn;
    }
    if (!hasSettled || isOutOfTime) {
      // What is still tiny is most often popping up, and what is mostly outside the clip sliding in: the latter waits
      // for its second frame in any case.
      if (enlargement < kTinyEnlargement && isOutOfTime) return std::nullopt;
      if (shown < kBarelyShown && (isOutOfTime || framesWanted == 1)) return std::nullopt;
      // What first appears small is most often popping up to its natural size.
      key.level = std::max(key.level, 0);
    }
  }

  const auto start = std::chrono::steady_clock::now();
  const Region& region = m_cache.Add(key, rasterise(scaleAt(key.level)));
  m_timeRasterising += std::chrono::steady_clock::now() - start;
  return Raster{region, scaleAt(key.level)};
}

void SdlCanvas::DrawSprite(const SpriteInfo& sprite, const Affine& world, const Rect& rect, Color tint,
                           const SpriteStyle& style) {
  if (tint.a <= 0 || style.uv.IsEmpty() || !IsVisible(world, rect)) return;

  const bool sliced = style.sliced && sprite.IsSliced() && style.fill != FillDirection::Radial;
  // Slicing keeps the borders at natural size, so only the world's scale counts. Otherwise a 100
  // by 100 sprite showing half its width in a rect of 200 by 100 is stretched by 200 / 50 = 4
  // across and 1 upwards, and the larger decides the level.
  const Vec2 stretch = sliced ? Vec2{1, 1} : rect.Size() / (sprite.size * style.uv.Size());
  const float enlargement = std::max(Length(world.x) * stretch.x, Length(world.y) * stretch.y);
  const auto raster = Acquire(
      {Key::Kind::Sprite, sprite.index}, sprite.size, enlargement, ShownShare(world, rect),
      [&](float scale) {
        const auto [width, height] = PixelsOf(sprite, scale);
        return ArtLibrary::Instance().Rasterise(sprite, width, height);
      },
      &sprite);
  if (!raster) return;
  Use(raster->region);

  Brush brush{m_toPixels * world, raster->region.uv, Premultiplied(tint, style.blend), IsUprightAtNaturalSize(world)};
  // Flips swap the uv edges here, so the code that adds the vertices need not know of them.
  if (style.flipX) std::swap(brush.uv.min.x, brush.uv.max.x);
  if (style.flipY) std::swap(brush.uv.min.y, brush.uv.max.y);

  if (sliced) {
    AddSlices(brush, sprite, rect, style);
  } else if (style.fill == FillDirection::Radial) {
    AddFan(brush, rect, style);
  } else if (const Rect filled = FilledPart(rect, style); !filled.IsEmpty()) {
    AddQuad(brush, filled, FilledPart(style.uv, style));
  }
}

void SdlCanvas::DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Affine& world, const Rect& rect,
                           Color tint) {
  if (!bitmap || bitmap->pixels.empty() || tint.a <= 0 || !IsVisible(world, rect)) return;
  // The address is the key, so pixels changed in place do not show while the bitmap's region is
  // cached.
  const Key key{Key::Kind::Bitmap, reinterpret_cast<std::uintptr_t>(bitmap.get())};
  const Region* region = m_cache.Find(key);
  if (!region) region = &m_cache.Add(key, *bitmap, bitmap);
  Use(*region);
  AddQuad({m_toPixels * world, region->uv, Premultiplied(tint, Blend::Normal), IsUprightAtNaturalSize(world)}, rect,
          kWhole);
}

void SdlCanvas::DrawText(const TextBlock& text, const Affine& world, Vec2 topLeft, float alpha) {
  // Text is measured downwards from its top and the canvas upwards, so the edges trade places: at
  // scale 2, rows 4 to 20 become -10 to -2.
  const auto upwards = [](const Rect& rect, float scale) {
    return Rect{Vec2{rect.min.x, -rect.max.y} / scale, Vec2{rect.max.x, -rect.min.y} / scale};
  };
  const Affine placed{world.x, world.y, world * topLeft};
  const Rect ink = upwards(text.Ink(), 1);
  if (alpha <= 0 || !IsVisible(placed, ink)) return;

  // Ink grows by a few pixels when it is rasterised.
  constexpr float kMargin = 64;
  const auto raster =
      Acquire({Key::Kind::Text, text.Id()}, text.Ink().Size() + kMargin, std::max(Length(world.x), Length(world.y)),
              ShownShare(placed, ink), [&](float scale) { return text.Rasterise(scale); });
  if (!raster) return;
  Use(raster->region);
  Brush brush{m_toPixels * placed, raster->region.uv, Premultiplied(kWhite.WithAlpha(alpha), Blend::Normal)};
  if (IsUprightAtNaturalSize(world)) {
    // From a whole-pixel origin the corners round the same way wherever the text stands, so its
    // size does not change as it moves.
    brush.toPixels.origin = Round(brush.toPixels.origin);
    brush.snap = true;
  }
  AddQuad(brush, upwards(text.InkPixels(raster->scale), raster->scale), kWhole);
}

void SdlCanvas::DrawStrip(std::span<const StripVertex> strip, const Affine& world, Blend blend) {
  if (strip.size() < 3 || m_clip.IsEmpty()) return;
  // Every page has a white spot, so plain colour joins whichever batch is open.
  if (!m_batchRegion.onPage) Use({});
  // Both uv corners are the white spot, so every vertex samples it and shows its own colour.
  const Vec2 white = m_cache.WhiteUv();
  Brush brush{m_toPixels * world, {white, white}};
  for (size_t i = 0; i < strip.size(); ++i) {
    const int index = NextIndex();
    // Five vertices make the triangles 0-1-2, 1-2-3 and 2-3-4.
    if (i >= 2) m_indices.insert(m_indices.end(), {index - 2, index - 1, index});
    brush.color = Premultiplied(strip[i].color, blend);
    AddVertex(brush, strip[i].position, {0, 0});
  }
}

// Must run before the picture's first NextIndex, since a flush moves the vertex that indices count
// from. Pictures on one page have the same texture and stay in one batch.
void SdlCanvas::Use(const Region& region) {
  if (region.texture == m_batchRegion.texture) return;
  Flush();
  m_batchRegion = region;
}

void SdlCanvas::AddVertex(const Brush& brush, Vec2 position, Vec2 part) {
  const Vec2 pixel = brush.snap ? Round(brush.toPixels * position) : brush.toPixels * position;
  // Parts count up from the bottom of the picture, while texture rows count down from the top.
  const Vec2 uv = PointIn(brush.uv, {part.x, 1 - part.y});
  m_vertices.push_back({{pixel.x, pixel.y}, brush.color, {uv.x, uv.y}});
}

void SdlCanvas::AddQuad(const Brush& brush, const Rect& rect, const Rect& part) {
  // Read before the vertices are added, as it is the index of the next one. They follow clockwise
  // from the top left.
  const int first = NextIndex();
  m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  AddVertex(brush, {rect.min.x, rect.max.y}, {part.min.x, part.max.y});
  AddVertex(brush, rect.max, part.max);
  AddVertex(brush, {rect.max.x, rect.min.y}, {part.max.x, part.min.y});
  AddVertex(brush, rect.min, part.min);
}

void SdlCanvas::AddSlices(const Brush& brush, const SpriteInfo& sprite, const Rect& rect, const SpriteStyle& style) {
  const Cuts x(rect.min.x, rect.max.x, sprite.size.x, sprite.slices.left, sprite.slices.right, style.flipX);
  const Cuts y(rect.min.y, rect.max.y, sprite.size.y, sprite.slices.bottom, sprite.slices.top, style.flipY);
  const Rect filled = FilledPart(rect, style);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // Cutting each cell by the filled part keeps the borders at their size: a width of 100 with
      // borders of 10, filled to half, shows 0 to 10 and 10 to 50 and no right border.
      const Rect cell = Rect{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}}.Intersection(filled);
      if (cell.IsEmpty()) continue;
      AddQuad(brush, cell,
              {{x.PartAt(column, cell.min.x), y.PartAt(row, cell.min.y)},
               {x.PartAt(column, cell.max.x), y.PartAt(row, cell.max.y)}});
    }
  }
}

void SdlCanvas::AddFan(const Brush& brush, const Rect& rect, const SpriteStyle& style) {
  const auto addPoint = [&](Vec2 part) { AddVertex(brush, PointIn(rect, part), PointIn(style.uv, part)); };
  const auto addRimPoint = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 ray{style.fillInverted ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
    // Dividing by the longer component pushes the ray out to the square's rim: an eighth of a turn
    // gives (1, 1), the top right corner, and no turn gives (0.5, 1).
    addPoint(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };

  // Eighths of a turn end at the corners, so each triangle's far edge lies on the picture's rim.
  constexpr float kEighth = 0.125f;
  const float amount = std::min(style.fillAmount, 1.f);
  const int centre = NextIndex();
  addPoint({0.5f, 0.5f});
  addRimPoint(0);
  // An amount of 0.3 puts rim points at 0, 0.125, 0.25 and 0.3, which make three triangles. At 0
  // or less there are none, and no index uses the two points already added.
  for (int i = 1; static_cast<float>(i - 1) * kEighth < amount; ++i) {
    addRimPoint(std::min(static_cast<float>(i) * kEighth, amount));
    m_indices.insert(m_indices.end(), {centre, centre + i, centre + i + 1});
  }
}

void SdlCanvas::Flush() {
  // A batch without indices is left out, but its start still moves on, past vertices that nothing
  // uses.
  if (m_indices.size() > m_batchIndex)
    m_batches.push_back({m_batchRegion.texture, m_clipPixels, m_batchVertex, m_batchIndex});
  m_batchVertex = m_vertices.size();
  m_batchIndex = m_indices.size();
}

void SdlCanvas::WakeTexturing() {
  // The corners coincide and have no alpha, so the triangle leaves no mark.
  const SDL_Vertex nothing{{-1, -1}, {0, 0, 0, 0}, {0, 0}};
  const SDL_Vertex triangle[] = {nothing, nothing, nothing};
  SDL_RenderGeometry(&m_renderer, nullptr, triangle, 3, nullptr, 0);
}

int SdlCanvas::NextIndex() const {
  return static_cast<int>(m_vertices.size() - m_batchVertex);
}

}  // namespace torqlet
