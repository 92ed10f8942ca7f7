#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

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

class SoundCard final : public Speaker {
 public:
  SoundCard() { Mix_AllocateChannels(kChannels); }

  ~SoundCard() override {
    m_music.reset();
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(Voice voice, const AudioClip& clip, float volume, bool loop) override {
    Stop(voice);
    const int repeats = loop ? -1 : 0;
    if (clip.streamed) {
      m_music.reset(Mix_LoadMUS(clip.file.c_str()));
      m_musicVoice = voice;
      Mix_VolumeMusic(MixerVolume(volume));
      if (Mix_PlayMusic(m_music.get(), repeats) < 0) Log::Warning("Cannot play {}", clip.file.string());
    } else if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
      auto& chunk = m_chunks.try_emplace(clip.file, nullptr, Mix_FreeChunk).first->second;
      if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
      m_voices[channel] = voice;
      Mix_Volume(channel, MixerVolume(volume));
      if (Mix_PlayChannel(channel, chunk.get(), repeats) < 0) Log::Warning("Cannot play {}", clip.file.string());
    }
  }

  void Stop(Voice voice) override {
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
    if (voice == m_musicVoice) Mix_VolumeMusic(MixerVolume(volume));
    for (int channel = 0; channel < kChannels; ++channel) {
      if (m_voices[channel] == voice) Mix_Volume(channel, MixerVolume(volume));
    }
  }

  void SetPaused(bool paused) override {
    if (paused) {
      Mix_Pause(-1);
      Mix_PauseMusic();
    } else {
      Mix_Resume(-1);
      Mix_ResumeMusic();
    }
  }

 private:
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
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
      Runtime::Install<Speaker>(std::make_unique<SoundCard>());
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("Playing without sound: {}", SDL_GetError());
  return false;
}

}  // namespace torqlet
