#pragma once

#include "engine/audio/AudioClip.h"

namespace torqlet {

/// Where sound goes. This one is silent, and serves until OpenSoundCard succeeds. The game never asks a speaker what
/// is playing, so it runs the same with and without sound.
class Speaker {
 public:
  /// Tells one source's sound from another's.
  using Voice = const void*;

  virtual ~Speaker() = default;

  static Speaker& Instance();

  /// Sends this run's sound to the default device. False, and the game plays on in silence, when there is none.
  static bool OpenSoundCard();

  /// Replaces what the voice was playing. Only one streamed clip plays at a time.
  virtual void Play(Voice /*voice*/, const AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) {}
  virtual void Stop(Voice /*voice*/) {}
  virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
  /// A pause gives the sound card back and ends the clips that play once; those that loop play on after it.
  virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace torqlet
