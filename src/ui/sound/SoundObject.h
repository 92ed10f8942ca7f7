#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace torqlet {

struct AudioClip;
class AudioSource;

/// One pooled voice of the sound service. It reports when it has fallen silent.
class SoundObject : public Component {
  TQ_COMPONENT(SoundObject, Component);

 public:
  /// Replaces the end action of what the voice was playing without running it. False without an audio source.
  bool PlaySound(std::shared_ptr<const AudioClip> clip, Action endAction, float volume, bool isLoop);
  bool PlaySound(std::string_view path, Action endAction, float volume, bool isLoop);
  void StopSound();

 private:
  Routine StopWhenSilent();

  Ref<AudioSource> audioSource;
  Action m_endAction;
};

}  // namespace torqlet
