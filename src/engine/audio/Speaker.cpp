/*
 * Plays clips through SDL_mixer: a streamed clip as its one piece of music, others on a free
 * channel. m_voices and m_musicVoice remember who started what, so Stop and SetVolume can find it.
 * m_loops does not depend on the mixer, which lets Close free all mixer objects and Reopen start
 * the loops again. OpenSoundCard opens SDL audio and the mixer before it makes a SoundCard, whose
 * destructor closes both.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace torqlet {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

int MixerVolume(float volume) {
  return static_cast<int>(volume * MIX_MAX_VOLUME);
}

bool OpenMixer() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) return false;
  Mix_AllocateChannels(kChannels);
  return true;
}

/// While paused it closes the mixer, whose thread would otherwise go on feeding the device with silence.
class SoundCard final : public Speaker {
 public:
  ~SoundCard() override {
    Close();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(Voice voice, const AudioClip& clip, float volume, bool loop) override {
    Stop(voice);
    // Noted before the test for an open mixer, so a loop begun during a pause starts when the
    // pause ends; a clip that plays once is dropped.
    if (loop) m_loops[voice] = {clip, volume};
    if (!m_open) return;
    const int repeats = loop ? -1 : 0;
    if (clip.streamed) {
      m_music.reset(Mix_LoadMUS(clip.file.c_str()));
      m_musicVoice = voice;
      Mix_VolumeMusic(MixerVolume(volume));
      if (Mix_PlayMusic(m_music.get(), repeats) < 0) Log::Warning("Cannot play {}", clip.file.string());
    } else if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
      // A chunk stays loaded until Close; a failed load leaves null and is tried again by the next
      // Play.
      auto& chunk = m_chunks.try_emplace(clip.file, nullptr, Mix_FreeChunk).first->second;
      if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
      // Not cleared when the clip runs out. The entry holds until the channel gets another voice,
      // so it does not name someone else's sound.
      m_voices[channel] = voice;
      Mix_Volume(channel, MixerVolume(volume));
      if (Mix_PlayChannel(channel, chunk.get(), repeats) < 0) Log::Warning("Cannot play {}", clip.file.string());
    }
  }

  void Stop(Voice voice) override {
    m_loops.erase(voice);
    if (voice == m_musicVoice) {
      Mix_HaltMusic();
      m_musicVoice = nullptr;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
      if (m_voices[channel] != voice) continue;
      Mix_HaltChannel(channel);
      m_voices[channel] = nullptr;
    }
  }

  void SetVolume(Voice voice, float volume) override {
    if (const auto loop = m_loops.find(voice); loop != m_loops.end()) loop->second.volume = volume;
    if (voice == m_musicVoice) Mix_VolumeMusic(MixerVolume(volume));
    for (int channel = 0; channel < kChannels; ++channel) {
      if (m_voices[channel] == voice) Mix_Volume(channel, MixerVolume(volume));
    }
  }

  void SetPaused(bool paused) override { paused ? Close() : Reopen(); }

 private:
  struct Loop {
    AudioClip clip;
    float volume;
  };

  void Close() {
    // Makes a second call do nothing, as when the destructor runs during a pause.
    if (!std::exchange(m_open, false)) return;
    // Read while the music still exists; music and chunks must then be freed before the mixer
    // closes.
    m_musicSeconds = m_musicVoice ? Mix_GetMusicPosition(m_music.get()) : 0;
    m_musicVoice = nullptr;
    m_voices = {};
    m_music.reset();
    m_chunks.clear();
    Mix_CloseAudio();
  }

  void Reopen() {
    if (m_open) return;
    m_open = OpenMixer();
    if (!m_open) return Log::Warning("The sound card cannot be opened again: {}", SDL_GetError());
    // Play erases from m_loops and adds to it, so this runs over the old map, taken out, while
    // Play fills the new one.
    for (const auto& [voice, loop] : std::exchange(m_loops, {})) Play(voice, loop.clip, loop.volume, true);
    // Looped effects start from their beginning; only music is moved on.
    if (m_musicVoice && m_musicSeconds > 0) Mix_SetMusicPosition(m_musicSeconds);
  }

  bool m_open = true;
  /// What plays on after a pause.
  std::map<Voice, Loop> m_loops;
  double m_musicSeconds = 0;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> m_chunks;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> m_music{nullptr, Mix_FreeMusic};
  std::array<Voice, kChannels> m_voices{};
  Voice m_musicVoice = nullptr;
};

}  // namespace

Speaker& Speaker::Instance() {
  return Runtime::Get<Speaker>();
}

bool Speaker::OpenSoundCard() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (OpenMixer()) {
      Runtime::Install<Speaker>(std::make_unique<SoundCard>());
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("Playing without sound: {}", SDL_GetError());
  return false;
}

}  // namespace torqlet
