#pragma once

#include <SDL.h>

#include <vector>

#include "engine/draw/Owned.h"

namespace torqlet {

/// The yardstick for a frame: SDL alone, in an unseen window of the design size, drawing an opaque background and 400
/// blended quads of 64 x 64 pixels from vertices made beforehand. A Window must be open, for the video system.
class BareLoop {
 public:
  BareLoop();

  void Draw();

 private:
  using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

  Texture Load(const char* sprite, int width, int height, SDL_BlendMode blending);

  Owned<SDL_Window, SDL_DestroyWindow> m_window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
  Texture m_background, m_picture;
  std::vector<SDL_Vertex> m_vertices;
};

}  // namespace torqlet
