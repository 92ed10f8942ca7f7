/*
 * Creates, decodes and saves pictures held as 32-bit pixels with premultiplied alpha, the form
 * that cairo works on.
 */
#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/draw/Cairo.h"

namespace torqlet {
namespace {

constexpr int kLargestDecodedSide = 4096;

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
  // Zeroed pixels are fully transparent. The cast makes the product a size_t before it can
  // overflow an int.
  return {width, height, std::vector<std::uint32_t>(static_cast<size_t>(width) * height)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  // The bytes may come from the web, so they reach only these two decoders.
  if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
  // The 0 leaves the stream open, since its owner closes it.
  const SurfacePtr decoded(IMG_Load_RW(stream.get(), 0));
  if (!decoded || std::max(decoded->w, decoded->h) > kLargestDecodedSide) return std::nullopt;
  const SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return std::nullopt;

  Bitmap bitmap = Blank(argb->w, argb->h);
  // Decoded pictures carry straight alpha, so the colours are multiplied here on the way into the
  // bitmap.
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch, SDL_PIXELFORMAT_ARGB8888,
                       bitmap.pixels.data(), bitmap.Pitch());
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  // This method is const, so the surface is laid over a copy that may be written to.
  Bitmap copy = *this;
  if (cairo_surface_write_to_png(SurfaceOver(copy).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("The picture " + file.string() + " cannot be written.");
  }
}

}  // namespace torqlet
