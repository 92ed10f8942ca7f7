// A window like the game's that shows one colour until it is closed: what desktop.py measures the game against.

#include <SDL.h>

#include "engine/draw/Canvas.h"

int main() {
  constexpr Uint32 kFrameMs = 16;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(torqlet::kScreenSize.x),
                                        static_cast<int>(torqlet::kScreenSize.y), SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 40, 50, 110, SDL_ALPHA_OPAQUE);
  while (!SDL_QuitRequested()) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(kFrameMs);
  }
  SDL_Quit();
  return 0;
}
