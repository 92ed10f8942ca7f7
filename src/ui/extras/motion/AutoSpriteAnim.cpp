/*
 * Step counts m_frameTimer down and moves currentIndex on through spriteList. PlayFrom and Stop
 * set the same state, and ShowFrame restarts the timer with each picture. Passing the end of the
 * list counts a wrap, which the play mode turns into a stop or another pass.
 */
#include "ui/extras/motion/AutoSpriteAnim.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {

TQ_BIND(AutoSpriteAnim, isHide, prefix, spriteList, defaultSpriteName, speed, m_playMode, LoopCount);

void AutoSpriteAnim::HandleCreated() {
  m_isPlaying = m_playMode == PlayMode::Auto;
  ShowFrame();
  // Covers the first frame, which stays visible if there is no resting picture.
  if (!m_isPlaying) ShowImage(defaultSpriteName);
}

void AutoSpriteAnim::PlayFrom(int frame) {
  m_wrapCount = 0;
  currentIndex = frame;
  m_isPlaying = true;
  ShowFrame();
  if (isHide) SetActive(true);
}

void AutoSpriteAnim::Stop() {
  m_wrapCount = currentIndex = 0;
  m_isPlaying = false;
  ShowImage(defaultSpriteName);
  if (isHide) SetActive(false);
}

void AutoSpriteAnim::Step(float seconds) {
  if (!m_isPlaying || spriteList.empty() || (m_frameTimer -= seconds) >= 0) return;
  if (++currentIndex >= std::ssize(spriteList)) {
    currentIndex = 0;
    ++m_wrapCount;
    // With LoopCount 2 the third wrap stops it, so the list is shown three times.
    const bool looped = m_playMode == PlayMode::Loop && LoopCount > 0 && m_wrapCount > LoopCount;
    if (looped || m_playMode == PlayMode::Once) return Stop();
  }
  ShowFrame();
}

void AutoSpriteAnim::ShowFrame() {
  m_frameTimer = speed / 1000;
  if (currentIndex >= 0 && currentIndex < std::ssize(spriteList)) ShowImage(prefix + spriteList[currentIndex]);
}

void AutoSpriteAnim::ShowImage(std::string_view name) {
  auto* sprite = Get<Sprite>();
  if (!sprite || name.empty()) return;
  sprite->SetImage(name);
  sprite->ResetSize();
}

}  // namespace torqlet
