#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/Speaker.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"

namespace torqlet {

TQ_DESCRIBE(AudioSource, type) {
  type.Tag("audio-source");
  type.Add<&AudioSource::loop>("loop");
  type.Add<&AudioSource::SetVolume>("volume");
}

void AudioSource::Play() {
  if (!clip || !IsRunning()) return;
  m_endTime = loop ? std::numeric_limits<double>::infinity() : Stage::Instance().Time() + clip->seconds;
  Speaker::Instance().Play(this, *clip, m_volume, loop);
}

void AudioSource::Stop() {
  // A clip that has run out by game time is left alone: the sound card is a buffer behind.
  if (IsPlaying()) Speaker::Instance().Stop(this);
  m_endTime = 0;
}

float AudioSource::RemainingSeconds() const {
  return static_cast<float>(std::max(0.0, m_endTime - Stage::Instance().Time()));
}

void AudioSource::SetVolume(float volume) {
  m_volume = volume;
  Speaker::Instance().SetVolume(this, volume);
}

}  // namespace torqlet
