#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace torqlet {

/// A sound file of assets/sounds: a short effect (WAV, held in memory) or a piece of music (Ogg Vorbis, streamed).
struct AudioClip {
  /// `path` has no extension: "effect/btn_main". Null when there is no such sound. Needs no sound card.
  static std::shared_ptr<const AudioClip> Load(std::string_view path);

  std::filesystem::path file;
  float seconds = 0;
  bool streamed = false;
};

}  // namespace torqlet
