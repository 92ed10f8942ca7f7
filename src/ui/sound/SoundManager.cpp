/*
 * Plays effects and background music by name, with clips cached under keys such as "effect/" plus
 * the name. An effect goes through Play, which finds the clip, applies the repeat guard and
 * borrows a SoundObject from a pool; the voice returns through ReturnVoice when it reports that it
 * is done. Music uses the single bgmSource instead. Both follow the player's settings, which
 * ChangeVolum reads again at each toggle.
 */
#include "ui/sound/SoundManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Problems.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "framework/PrefsManager.h"
#include "framework/resources/ResourcesManager.h"
#include "ui/sound/SoundObject.h"

namespace torqlet {
namespace {

// At most this many voices play one clip; a further play takes over one of them.
constexpr std::size_t kVoicesPerClip = 5;
constexpr double kRepeatGuardSeconds = 0.1;

std::string ClipKey(SoundType soundType, std::string_view name) {
  return fmt::format("{}/{}", EnumName(soundType), name);
}

}  // namespace

TQ_BIND(SoundManager, soundSourcePool, bgmSource);

SoundManager& SoundManager::instance() {
  // The reference is kept in the runtime's state, and the manager is built again whenever it is
  // empty.
  auto& s_instance = Runtime::Get<Ref<SoundManager>>();
  if (!s_instance) {
    const Template source = ResourcesManager::LoadTemplate(AssetBundleType::None, "Sound/SoundManager");
    s_instance = source.Instantiate<SoundManager>(Stage::Instance().Root());
  }
  return *s_instance;
}

void SoundManager::HandleCreated() {
  Stage::Instance().KeepAcrossScenes(Object());
  PrefsManager::SoundToggled().Connect(*this, [this] { ChangeVolum(); });
  init();
}

void SoundManager::init() {
  if (std::exchange(m_isInited, true)) return;
  RefreshStatus();
  LoadSound();
}

void SoundManager::LoadSound() {
  SoundClear();
  const auto preload = [this](const std::string& key) {
    // A clip that fails to load here is not stored, so FindClip later looks for it in the Sound
    // bundle.
    if (Clip clip = ResourcesManager::LoadAsset<const AudioClip>(AssetBundleType::None, key)) m_sounds[key] = clip;
  };
  for (const Enumerator& name : Enumerators<bgmSoundName>()) preload(ClipKey(SoundType::bgm, name.name));
  for (const Enumerator& name : Enumerators<effectSoundName>()) preload(ClipKey(SoundType::effect, name.name));
}

SoundManager::Clip SoundManager::FindClip(const std::string& key) {
  // Creates an empty entry for an unknown key. A failed load leaves it empty, so the next call
  // tries again.
  Clip& clip = m_sounds[key];
  if (!clip) clip = ResourcesManager::LoadAsset<const AudioClip>(AssetBundleType::Sound, key);
  return clip;
}

void SoundManager::setParent(SceneObject& parent) {
  Object().SetParent(parent);
  Object().position = {0, 0};
}

void SoundManager::PlaySound(SoundType soundType, std::string_view name, bool isLoop) {
  Play(soundType, name, isLoop, kRepeatGuardSeconds);
}

void SoundManager::PlayUISound(SoundType soundType, std::string_view name, bool isLoop) {
  Play(soundType, name, isLoop, 0);
}

void SoundManager::Play(SoundType soundType, std::string_view name, bool isLoop, double guardSeconds) {
  if (!m_effectOn) return;
  const std::string key = ClipKey(soundType, name);
  Clip clip = FindClip(key);
  if (!clip) return Problems::Report("Missing sound: " + key);

  ActiveSoundInfo& info = m_activeSoundInfo[key];
  const double now = Stage::Instance().Time();
  // With a guard of 0.1 and a last play at 2.00, a call at 2.05 is dropped and one at 2.15 plays.
  // A guard of 0 lets through even two plays in one step.
  if (info.lastPlayTime + guardSeconds > now) return;
  info.lastPlayTime = now;
  SoundObject& voice = TakeVoice(info);
  // The callback keeps a reference to info, so the entry must stay in m_activeSoundInfo while the
  // voice plays.
  voice.PlaySound(
      std::move(clip), [this, &info, &voice] { ReturnVoice(info, voice); }, m_effectVolume, isLoop);
}

SoundObject& SoundManager::TakeVoice(ActiveSoundInfo& info) {
  auto& voices = info.activeSoundObjList;
  if (voices.size() >= kVoicesPerClip) {
    // Takes the voices in turn: after index 4 comes 0. The index always marks the voice used last,
    // which StopSound relies on.
    info.index = (info.index + 1) % kVoicesPerClip;
    return *voices[info.index];
  }
  if (m_soundObjectPool.empty()) {
    const Template source = ResourcesManager::LoadTemplate(AssetBundleType::None, "Sound/SoundObject");
    m_soundObjectPool.emplace_back(source.Instantiate<SoundObject>(*soundSourcePool));
  }
  info.index = voices.size();
  voices.push_back(m_soundObjectPool.front());
  m_soundObjectPool.pop_front();
  return *voices.back();
}

// The voice must be in the list, since the place found is erased unchecked.
void SoundManager::ReturnVoice(ActiveSoundInfo& info, SoundObject& voice) {
  auto& voices = info.activeSoundObjList;
  const auto place = std::ranges::find(voices, &voice, &Ref<SoundObject>::Get);
  // Keeps the index on the same voice: if it is 3 and voice 1 ends, that voice moves to 2.
  if (static_cast<std::size_t>(place - voices.begin()) < info.index) --info.index;
  voices.erase(place);
  m_soundObjectPool.emplace_back(voice);
}

void SoundManager::StopSound(SoundType soundType, std::string_view name) {
  const auto found = m_activeSoundInfo.find(ClipKey(soundType, name));
  if (found == m_activeSoundInfo.end()) return;
  const ActiveSoundInfo& info = found->second;
  // Stops only the voice used last. The index can lie past the end once that voice has been
  // returned, hence the check.
  if (info.index < info.activeSoundObjList.size()) info.activeSoundObjList[info.index]->StopSound();
}

void SoundManager::PlayBgm(SoundType soundType, std::string_view name, float volume) {
  if (name != m_prevBgm) {
    m_prevBgm = name;
    const std::string key = ClipKey(soundType, name);
    Clip clip = FindClip(key);
    if (!clip) return Problems::Report("Missing sound: " + key);
    bgmSource->clip = std::move(clip);
    // The clip is already in place, so ChangeVolum can start this track when the music is turned
    // on.
    if (!m_bgmOn) return;
    bgmSource->SetVolume(m_bgmVolume * volume);
  }
  if (PrefsManager::IsOnMusic()) PlayBgm();
}

void SoundManager::PlayBgm() {
  bgmSource->Play();
}

void SoundManager::StopBgm() {
  bgmSource->Stop();
}

// Sets the source directly and leaves m_bgmVolume as it is, so the next new track replaces this
// volume.
void SoundManager::SetBgmVolume(float volume) {
  bgmSource->SetVolume(volume);
}

void SoundManager::ChangeVolum() {
  m_bgmVolume = m_effectVolume = 1;
  RefreshStatus();
  if (!m_bgmOn) {
    StopBgm();
  } else if (!bgmSource->IsPlaying()) {
    PlayBgm();
  }
}

void SoundManager::RefreshStatus() {
  m_bgmOn = PrefsManager::IsOnMusic();
  m_effectOn = PrefsManager::IsOnSFX();
}

// Goes through the repeat guard, so two calls for one name within 0.1 seconds sound once, unlike
// with PlayUISound.
void PlayEffect(std::string_view name) {
  SoundManager::instance().PlaySound(SoundType::effect, name);
}

void PlayClick() {
  PlayEffect(kClickSound);
}

}  // namespace torqlet
