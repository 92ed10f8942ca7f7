/*
 * Plays one clip at a time on the audio source and reports its end through the end action. A
 * one-shot is watched by a routine that finishes in StopSound, the same path a caller takes to cut
 * it short, while a loop is left unwatched.
 */
#include "ui/sound/SoundObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Bind.h"
#include "framework/resources/ResourcesManager.h"

namespace torqlet {

TQ_BIND(SoundObject, audioSource);

bool SoundObject::PlaySound(std::shared_ptr<const AudioClip> clip, Action endAction, float volume, bool isLoop) {
  if (!audioSource) return false;
  m_endAction = std::move(endAction);
  audioSource->clip = std::move(clip);
  audioSource->loop = isLoop;
  audioSource->SetVolume(volume);
  audioSource->Play();
  // The watcher of the previous clip would otherwise run on beside the new sound.
  StopAllRoutines();
  if (!isLoop) StartRoutine(StopWhenSilent());
  return true;
}

bool SoundObject::PlaySound(std::string_view path, Action endAction, float volume, bool isLoop) {
  auto clip = ResourcesManager::LoadAsset<const AudioClip>(AssetBundleType::None, path);
  return PlaySound(std::move(clip), std::move(endAction), volume, isLoop);
}

void SoundObject::StopSound() {
  StopAllRoutines();
  if (audioSource) audioSource->Stop();
  // The member is emptied before the call, so the action runs at most once and may itself start a
  // new sound on this voice.
  if (const Action endAction = std::exchange(m_endAction, {})) endAction();
}

Routine SoundObject::StopWhenSilent() {
  while (audioSource->IsPlaying()) co_await Seconds{audioSource->RemainingSeconds()};
  StopSound();
}

}  // namespace torqlet
