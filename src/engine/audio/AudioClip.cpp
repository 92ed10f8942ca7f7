/*
 * Finds a clip's file and works out its length from a few header fields, without decoding the
 * sound. Each format gives an amount and a rate, found by searching for tags near the start or
 * end, and their quotient is the seconds. Where a tag is missing the length is 0, but the clip is
 * still returned.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>

#include "engine/core/Assets.h"

namespace torqlet {
namespace {

/// Both formats say how long they are within this many bytes of an end of the file.
constexpr std::uintmax_t kProbeBytes = 16384;

std::string ReadBytes(const std::filesystem::path& file, std::uintmax_t offset) {
  std::ifstream stream(file, std::ios::binary);
  std::string bytes(kProbeBytes, '\0');
  stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), kProbeBytes);
  // A file shorter than the probe ends the read early; gcount tells how much arrived.
  bytes.resize(static_cast<std::size_t>(stream.gcount()));
  return bytes;
}

/// The 32-bit little-endian number that stands `offset` bytes after a tag; 0 without one.
float NumberAfter(std::string_view bytes, std::size_t tag, std::size_t offset) {
  if (tag == bytes.npos || tag + offset + 4 > bytes.size()) return 0;
  std::uint32_t number = 0;
  // Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, which is 44100.
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[tag + offset + i]);
  return static_cast<float>(number);
}

float WavSeconds(const std::filesystem::path& file) {
  const std::string head = ReadBytes(file, 0);
  // The byte rate stands 16 bytes after the tag. With 176400 bytes of data at 88200 a second the
  // clip lasts 2 seconds.
  const float bytesPerSecond = NumberAfter(head, head.find("fmt "), 16);
  return bytesPerSecond > 0 ? NumberAfter(head, head.find("data"), 4) / bytesPerSecond : 0;
}

float OggSeconds(const std::filesystem::path& file) {
  const auto size = std::filesystem::file_size(file);
  const std::string head = ReadBytes(file, 0), tail = ReadBytes(file, size - std::min(size, kProbeBytes));
  const float samplesPerSecond = NumberAfter(head, head.find("vorbis"), 11);
  // The last page's position counts the samples up to its end: 441000 at 44100 a second make 10
  // seconds.
  return samplesPerSecond > 0 ? NumberAfter(tail, tail.rfind("OggS"), 6) / samplesPerSecond : 0;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
  const Assets& assets = Assets::Instance();
  if (const auto file = assets.Find(fmt::format("sounds/{}.wav", path))) {
    return std::make_shared<AudioClip>(AudioClip{*file, WavSeconds(*file), false});
  }
  if (const auto file = assets.Find(fmt::format("sounds/{}.ogg", path))) {
    return std::make_shared<AudioClip>(AudioClip{*file, OggSeconds(*file), true});
  }
  return nullptr;
}

}  // namespace torqlet
