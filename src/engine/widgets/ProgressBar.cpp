/*
 * Clamps a new value, fills or resizes the sprite to match, and then emits Changed.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {

TQ_DESCRIBE(ProgressBar, type) {
  type.Tag("progress-bar");
  type.Add<&ProgressBar::SetValue>("value");
  type.Add<&ProgressBar::Changed>("changed");
  type.Add<&ProgressBar::m_foreground>("m_foreground");
}

Sprite* ProgressBar::Foreground() const {
  return m_foreground;
}

void ProgressBar::SetValue(float value) {
  value = value > 0 ? std::min(value, 1.f) : 0;
  if (std::exchange(m_value, value) == value) return;
  Show();
  Changed.Emit(value);
}

void ProgressBar::Show() {
  if (!m_foreground) return;
  Sprite& sprite = *m_foreground;
  if (sprite.style.fill != FillDirection::None) return sprite.SetFillAmount(m_value);

  // Done once, while the sprite still has its full width: the pivot moves to the left edge and the
  // position makes up for it. At scale 1, a 200 px sprite with a centred pivot moves 100 px left,
  // and 0.25 then makes it 50 px wide.
  if (!m_fullWidth) {
    m_fullWidth = sprite.Size().x;
    sprite.Object().position.x += sprite.LocalRect().min.x * sprite.Object().scale.x;
    sprite.pivot.fraction.x = 0;
  }
  sprite.SetSize({*m_fullWidth * m_value, sprite.Size().y});
}

}  // namespace torqlet
