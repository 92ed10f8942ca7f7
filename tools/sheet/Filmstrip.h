#pragma once

#include <string>
#include <vector>

#include "engine/draw/Bitmap.h"

namespace torqlet {

struct FilmOptions {
  std::string skin, animation = "animation";
  int frames = 0;
};

struct FilmFrame {
  float time = 0;
  Bitmap picture;
};

/// Poses of a skeleton, evenly spread over an animation and all in the same frame.
std::vector<FilmFrame> ShootFilm(const std::string& path, const FilmOptions& options, float scale);

}  // namespace torqlet
