/*
 * Prepares a fixed scene once and then redraws it through SDL's renderer. The constructor makes
 * the window, the renderer, two textures and a list of vertices; Draw clears, copies the
 * background, submits the whole list in one call and presents, so no art is rasterised and no
 * vertex computed for a frame.
 */
#include "bench/support/BareLoop.h"

#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Canvas.h"

namespace torqlet {
namespace {

constexpr int kWidth = static_cast<int>(kScreenSize.x), kHeight = static_cast<int>(kScreenSize.y);
constexpr int kQuads = 400, kQuadSide = 64;

}  // namespace

// Members are initialised in the order of their declaration, and Load uses m_renderer, so the
// textures must stay declared after it. Destruction runs in reverse and frees them before the
// renderer and the window.
BareLoop::BareLoop()
    : m_window(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)),
      m_renderer(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED)),
      m_background(Load("track_1", kWidth, kHeight, SDL_BLENDMODE_NONE)),
      m_picture(Load("car_top_1", kQuadSide, kQuadSide, SDL_BLENDMODE_BLEND)) {
  for (int quad = 0; quad < kQuads; ++quad) {
    const Vec2 place{quad * 97 % (kWidth - kQuadSide), quad * 61 % (kHeight - kQuadSide)};
    // Two triangles, because SDL takes vertices without indices in threes: 6 for a quad, 2400 in
    // all. A corner runs from 0 to 1 and so is its texture coordinate too.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
      const Vec2 point = place + corner * static_cast<float>(kQuadSide);
      m_vertices.push_back({{point.x, point.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
    }
  }
}

BareLoop::Texture BareLoop::Load(const char* sprite, int width, int height, SDL_BlendMode blending) {
  const Bitmap bitmap = ArtLibrary::Instance().Rasterise(*ArtLibrary::Instance().Find(sprite), width, height);
  Texture texture(
      SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.Pitch());
  SDL_SetTextureBlendMode(texture.get(), blending);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void BareLoop::Draw() {
  SDL_RenderClear(m_renderer.get());
  SDL_RenderCopy(m_renderer.get(), m_background.get(), nullptr, nullptr);
  SDL_RenderGeometry(m_renderer.get(), m_picture.get(), m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr,
                     0);
  SDL_RenderPresent(m_renderer.get());
}

}  // namespace torqlet
