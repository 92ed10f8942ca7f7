#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace torqlet {

/// Plays one clip at a time, and falls silent when hidden or destroyed. Whether it is playing goes by game time.
class AudioSource : public Component {
  TQ_COMPONENT(AudioSource, Component);

 public:
  /// Both take effect with the next Play.
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;

  /// From the start of the clip; nothing without one.
  void Play();
  void Stop();
  bool IsPlaying() const { return RemainingSeconds() > 0; }
  /// Infinite while looping.
  float RemainingSeconds() const;

  float Volume() const { return m_volume; }
  void SetVolume(float volume);

 protected:
  void HandleDisabled() override { Stop(); }

 private:
  float m_volume = 1;
  double m_endTime = 0;
};

}  // namespace torqlet
