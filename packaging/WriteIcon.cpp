// Draws the game's icon into the PNG file that the desktop entry names.

#include <iostream>

#include "engine/core/Runtime.h"
#include "engine/draw/ArtLibrary.h"

int main(int argc, char** argv) {
  constexpr int kSide = 256;
  torqlet::Runtime runtime;
  const auto& art = torqlet::ArtLibrary::Instance();
  const auto* icon = art.Find("app_icon");
  if (argc != 2 || !icon) {
    std::cerr << "usage: torqlet-icon FILE.png, beside assets that hold the sprite app_icon\n";
    return 1;
  }
  art.Rasterise(*icon, kSide, kSide).SavePng(argv[1]);
  return 0;
}
