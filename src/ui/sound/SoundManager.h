#pragma once

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace torqlet {

struct AudioClip;
class AudioSource;
class SoundObject;

/// The music and the sound effects of the whole game, under the player's two switches. It survives scene changes. A
/// clip has at most five voices at a time, so a burst of one effect stays bearable.
class SoundManager : public Component {
  TQ_COMPONENT(SoundManager, Component);

 public:
  TQ_NESTED_ENUM(SoundType, bgm, character, effect, enemy, ingame, outofindex);
  TQ_NESTED_ENUM(bgmSoundName, none = -1, bgm_main, bgm_ingame, bgm_speed, bgm_title, bgm_vs, intro, bgm_timeattack,
                 outofindex);
  TQ_NESTED_ENUM(effectSoundName, none = -1, btn_main, bgm_title, swim_basic, outofindex);
  TQ_NESTED_ENUM(AudioSourceType, bgm, effect, loopEffect, character, hit, voice);

  static SoundManager& instance();

  /// Dropped when the same clip started less than 0.1 s ago.
  void PlaySound(SoundType soundType, std::string_view name, bool isLoop = false);
  /// The same without that guard.
  void PlayUISound(SoundType soundType, std::string_view name, bool isLoop = false);
  /// Stops the voice that played the clip last.
  void StopSound(SoundType soundType, std::string_view name);

  /// Music that is already playing starts again.
  void PlayBgm(SoundType soundType, std::string_view name, float volume = 1);
  void PlayBgm(bgmSoundName name) { PlayBgm(SoundType::bgm, EnumName(name)); }
  void PlayBgm();
  void StopBgm();
  void SetBgmVolume(float volume);
  const std::string& GetPreBgmName() const { return m_prevBgm; }

  /// Applies the switches after one was toggled.
  void ChangeVolum();
  /// Only reads the switches again.
  void RefreshStatus();

  void init();
  void LoadSound();
  void SoundClear() { m_sounds.clear(); }
  void setParent(SceneObject& parent);

 protected:
  void HandleCreated() override;

 private:
  using Clip = std::shared_ptr<const AudioClip>;

  struct ActiveSoundInfo {
    /// The place in the list of the voice that played the clip last.
    std::size_t index = 0;
    double lastPlayTime = -std::numeric_limits<double>::infinity();
    std::vector<Ref<SoundObject>> activeSoundObjList;
  };

  Clip FindClip(const std::string& key);
  void Play(SoundType soundType, std::string_view name, bool isLoop, double guardSeconds);
  SoundObject& TakeVoice(ActiveSoundInfo& info);
  void ReturnVoice(ActiveSoundInfo& info, SoundObject& voice);

  Ref<SceneObject> soundSourcePool;
  Ref<AudioSource> bgmSource;
  std::map<std::string, Clip> m_sounds;
  std::map<std::string, ActiveSoundInfo> m_activeSoundInfo;
  std::deque<Ref<SoundObject>> m_soundObjectPool;
  bool m_isInited = false, m_bgmOn = false, m_effectOn = false;
  float m_bgmVolume = 1, m_effectVolume = 1;
  std::string m_prevBgm;
};

using SoundType = SoundManager::SoundType;

inline constexpr std::string_view kClickSound = "btn_main";

/// Short for the sound service's PlaySound of an effect.
void PlayEffect(std::string_view name);
/// The sound of every button.
void PlayClick();

}  // namespace torqlet
