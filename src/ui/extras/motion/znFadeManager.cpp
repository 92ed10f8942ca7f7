/*
 * Begin stores the callback and starts Fade as a routine, which sets the cover's alpha once a
 * step. A replaced fade's callback is dropped uncalled.
 */
#include "ui/extras/motion/znFadeManager.h"

#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Texture.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(znFadeManager, m_texture, time);

void znFadeManager::Begin(bool isFadeOut, Action callback) {
  if (!PartOf(*this, m_texture)) return;
  m_callback = std::move(callback);
  SetActive(true);
  StopAllRoutines();
  StartRoutine(Fade(isFadeOut));
}

Routine znFadeManager::Fade(bool isFadeOut) {
  for (float elapsed = 0; elapsed < time; elapsed += kStepSeconds) {
    m_texture->SetAlpha(isFadeOut ? 1 - elapsed / time : elapsed / time);
    co_await NextStep{};
  }
  // The loop ends short of the final alpha; with a time of 0 it never runs.
  m_texture->SetAlpha(isFadeOut ? 0 : 1);
  // Emptied before the call, so a fade that the callback begins keeps its own.
  const Action callback = std::exchange(m_callback, nullptr);
  if (isFadeOut) SetActive(false);
  if (callback) callback();
}

}  // namespace torqlet
