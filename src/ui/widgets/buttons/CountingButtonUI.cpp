/*
 * A press steps the count at once and arms a delayed call; when that fires, Step repeats the same
 * direction until a release clears it. Plus and minus both go through Change, which stores the
 * count, redraws the label and then emits OnChange.
 */
#include "ui/widgets/buttons/CountingButtonUI.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kSecondsBeforeRepeat = 0.5f;
constexpr float kRepeatSeconds = 0.03f;

}  // namespace

TQ_BIND(CountingButtonUI, m_label, Min, Max, Increment, OnChange, OnPlayLoopSound, OnStopLoopSound, onPressPlus,
        onPressMinus, onReleasePlus, onReleaseMinus);

void CountingButtonUI::Set(int v) {
  m_count = v;
  update();
}

void CountingButtonUI::plus() {
  // The sum is taken in 64 bits so that it cannot overflow before the clamp. With Max 10,
  // Increment 4 and a count of 8 this gives 10, and the next press gives Min.
  Change(Count() < Max ? std::min<std::int64_t>(Max, std::int64_t{Count()} + Increment) : Min);
}

void CountingButtonUI::minus() {
  Change(Count() > Min ? std::max<std::int64_t>(Min, std::int64_t{Count()} - Increment) : Max);
}

void CountingButtonUI::Change(std::int64_t count) {
  Set(static_cast<int>(count));
  OnChange.Emit(Count());
}

void CountingButtonUI::Press(Direction direction) {
  PlayEffect("click_plus");
  Invoke(kSecondsBeforeRepeat, [this, direction] {
    m_repeating = direction;
    OnPlayLoopSound.Emit();
  });
  (this->*direction)();
}

void CountingButtonUI::onRelease() {
  timer = 0;
  m_repeating = nullptr;
  // Without this a short tap would start repeating after its release.
  CancelInvoke();
  // Emitted even if no repeat had begun, so listeners must bear a stop without a start.
  OnStopLoopSound.Emit();
}

void CountingButtonUI::update() {
  if (m_label) m_label->SetText(Amount(Count()));
}

void CountingButtonUI::Step(float seconds) {
  if (m_repeating && (timer += seconds) > kRepeatSeconds) {
    // The excess is dropped, so a long frame still makes one step.
    timer = 0;
    // A held button stops at the end; only a press of its own wraps round.
    const bool atEnd = m_repeating == &CountingButtonUI::plus ? Count() >= Max : Count() <= Min;
    if (!atEnd) (this->*m_repeating)();
  }
  if (Input::Instance().WasReleased()) onRelease();
}

}  // namespace torqlet
