#include "app/ServiceOverlay.h"

#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

/// The second half of a double tap on whatever opened the overlay must not answer it.
constexpr float kDeafSeconds = 0.25f;

}  // namespace

TQ_BIND(ServiceOverlay, onClickClose, onClickConfirm);

void ServiceOverlay::Step(float seconds) {
  m_age += seconds;
}

// The scene's UI root may look at the same key later in this step, and has to find the game still busy.
void ServiceOverlay::LateStep(float /*seconds*/) {
  if (Input::Instance().WasBackPressed()) Invoke(0, [this] { End(false); });
}

void ServiceOverlay::onClickClose() {
  PlayClick();
  End(false);
}

void ServiceOverlay::onClickConfirm() {
  if (m_age < kDeafSeconds) return;
  PlayClick();
  End(true);
}

void ServiceOverlay::End(bool completed) {
  if (!IsAlive()) return;
  Object().Destroy();
  Ended.Emit(completed);
}

}  // namespace torqlet
