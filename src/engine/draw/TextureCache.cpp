/*
 * Keeps bitmaps as SDL textures, small ones side by side on shared pages and large ones each in a
 * texture of its own. Find and Add stamp an entry with the current frame, which NextFrame
 * advances, and Evict compares that stamp to decide what may go. Evicted entries give their
 * rectangle back to the page's packer, where Place can use it for the next bitmap.
 */
#include "engine/draw/TextureCache.h"

#include <stdexcept>
#include <string>

namespace torqlet {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kWhiteSide = 4;
/// More are made only for a single frame that needs more.
constexpr size_t kUsualPages = 3;

// In frames.
constexpr std::int64_t kSweepInterval = 60;
constexpr std::int64_t kTextIdleLimit = 120;
constexpr std::int64_t kPictureIdleLimit = 600;

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour on the page.
Bitmap WithRim(const Bitmap& bitmap) {
  Bitmap rimmed = Bitmap::Blank(bitmap.width + 2, bitmap.height + 2);
  auto to = rimmed.pixels.begin();
  // Rows -1 and height are clamped to the first and last, so a bitmap of 3 by 2 becomes 5 by 4
  // with its corners repeated as well.
  for (int y = -1; y <= bitmap.height; ++y) {
    const auto row = bitmap.pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, bitmap.height - 1)} * bitmap.width;
    *to++ = row[0];
    to = std::copy_n(row, bitmap.width, to);
    *to++ = row[bitmap.width - 1];
  }
  return rimmed;
}

void Upload(SDL_Texture* texture, const PixelRect& place, const Bitmap& bitmap) {
  const SDL_Rect rect{place.x, place.y, place.width, place.height};
  SDL_UpdateTexture(texture, &rect, bitmap.pixels.data(), bitmap.Pitch());
}

}  // namespace

// Drops the entries that `among` accepts and that have been idle for at least `idleFrames`: 0
// spares none of them, 2 spares those used in this frame or the last. An entry with its own
// texture has no rectangle to return.
template <class Predicate>
void TextureCache::Evict(std::int64_t idleFrames, Predicate among) {
  std::erase_if(m_entries, [&](const auto& item) {
    const auto& [key, entry] = item;
    if (m_frame - entry.lastUsed < idleFrames || !among(key, entry)) return false;
    if (entry.page) entry.page->packer.GiveBack(entry.place);
    return true;
  });
}

// Entries refer to pages and their textures, so they go first.
void TextureCache::Reset(int pageSide) {
  m_entries.clear();
  m_pages.clear();
  m_pageSide = pageSide;
}

// Drops entries of every kind, texts included, but keeps the pages for reuse.
void TextureCache::DropPictures() {
  Evict(0, [](const Key&, const Entry&) { return true; });
}

void TextureCache::NextFrame() {
  // Sweeping only every 60 frames means an idle text goes after 120 to 179 frames.
  if (++m_frame % kSweepInterval != 0) return;
  Evict(kTextIdleLimit, [](const Key& key, const Entry&) { return key.kind == Key::Kind::Text; });
  // Sprites on a page stay here however long they idle; only Place removes them, when it needs the
  // room.
  Evict(kPictureIdleLimit,
        [](const Key& key, const Entry& entry) { return !entry.page || key.kind != Key::Kind::Sprite; });
}

const TextureCache::Region* TextureCache::Find(const Key& key) {
  const auto found = m_entries.find(key);
  if (found == m_entries.end()) return nullptr;
  found->second.lastUsed = m_frame;
  return &found->second.region;
}

const TextureCache::Region& TextureCache::Add(const Key& key, const Bitmap& bitmap,
                                              std::shared_ptr<const void> source) {
  Entry entry{.source = std::move(source), .lastUsed = m_frame};
  // On a page of 1024, anything wider than 512 or taller than 256 gets its own texture.
  if (bitmap.width > m_pageSide / 2 || bitmap.height > m_pageSide / 4) {
    entry.place = {0, 0, bitmap.width, bitmap.height};
    entry.ownTexture = MakeTexture(bitmap.width, bitmap.height);
    entry.region = {entry.ownTexture.get(), {{0, 0}, {1, 1}}};
    Upload(entry.region.texture, entry.place, bitmap);
  } else {
    const Bitmap rimmed = WithRim(bitmap);
    Place(entry, rimmed.width, rimmed.height);
    // Steps over the rim, so the region shows only the bitmap: 10 pixels placed at x = 4 span
    // 5/1024 to 15/1024.
    const Vec2 corner{entry.place.x + 1, entry.place.y + 1};
    const auto side = static_cast<float>(m_pageSide);
    entry.region = {
        entry.page->texture.get(), {corner / side, (corner + Vec2{bitmap.width, bitmap.height}) / side}, true};
    Upload(entry.region.texture, entry.place, rimmed);
  }
  return m_entries.emplace(key, std::move(entry)).first->second.region;
}

bool TextureCache::TryPlace(Entry& entry, int width, int height) {
  for (Page& page : m_pages) {
    if (const auto place = page.packer.Take(width, height)) {
      // The entry holds the page's address, so pages must not move while entries refer to them.
      entry.page = &page;
      entry.place = *place;
      return true;
    }
  }
  return false;
}

void TextureCache::Place(Entry& entry, int width, int height) {
  const auto onPage = [](const Key&, const Entry& other) { return other.page != nullptr; };
  if (TryPlace(entry, width, height)) return;

  // What was drawn in the last frame has probably not had its turn in this one yet.
  Evict(2, [](const Key& key, const Entry&) { return key.kind == Key::Kind::Text; });
  // Below the usual number of pages, only long idle entries are given up before another page is
  // made. From then on, all but those of this frame and the last must go first.
  Evict(m_pages.size() < kUsualPages ? kPictureIdleLimit : 2, onPage);
  if (TryPlace(entry, width, height)) return;

  AddPage();
  // Has an empty page to work with, and Add sends only bitmaps of at most half its width and a
  // quarter of its height, plus the rim.
  TryPlace(entry, width, height);
}

void TextureCache::AddPage() {
  m_pages.push_back({MakeTexture(m_pageSide, m_pageSide), ShelfPacker(m_pageSide)});
  Page& page = m_pages.back();
  Bitmap white = Bitmap::Blank(kWhiteSide, kWhiteSide);
  std::ranges::fill(white.pixels, ~0u);
  // Taken before anything else, as WhiteUv counts on the square lying in the page's top left
  // corner. No entry owns it, so Evict cannot give it back.
  Upload(page.texture.get(), *page.packer.Take(kWhiteSide, kWhiteSide), white);
}

TextureCache::TexturePtr TextureCache::MakeTexture(int width, int height) {
  TexturePtr texture(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) throw std::runtime_error(std::string("The graphics card refused a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
  return texture;
}

Vec2 TextureCache::WhiteUv() const {
  // The middle of the white square, 2 pixels in from the corner, so that filtering meets only
  // white around it.
  return Vec2{kWhiteSide / 2.f / static_cast<float>(m_pageSide)};
}

size_t TextureCache::Bytes() const {
  // Pages count in full, however empty. Starting from a size_t keeps the product out of int range
  // trouble.
  size_t pixels = m_pages.size() * m_pageSide * m_pageSide;
  for (const auto& [key, entry] : m_entries) {
    if (entry.ownTexture) pixels += static_cast<size_t>(entry.place.width) * entry.place.height;
  }
  return pixels * kBytesPerPixel;
}

SDL_BlendMode PremultipliedBlending() {
  // The colours already hold their alpha, so the source is added as it is and only the background
  // is scaled by 1 - alpha.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace torqlet
