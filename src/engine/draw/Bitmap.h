#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace torqlet {

/// Pixels in memory: premultiplied 0xAARRGGBB, row by row from the top.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  /// Fully transparent.
  static Bitmap Blank(int width, int height);

  /// Reads a PNG or a JPEG file's bytes; nothing for anything else, or for a picture too large to draw.
  static std::optional<Bitmap> Decode(std::string_view bytes);

  /// Bytes a row.
  int Pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace torqlet
