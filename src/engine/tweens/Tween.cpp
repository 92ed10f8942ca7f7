/*
 * Animate adds up each step's share of the duration, bends the progress with Eased and hands it to
 * the subclass's Apply, which writes the property. Play enables the component to set a tween
 * going, and the end of a Once run disables it, or lets it rest if it replays. HandleEnabled tells
 * a showing from a Play by m_startedByCode.
 */
#include "engine/tweens/Tween.h"

#include <algorithm>

#include "engine/scene/Bind.h"
#include "engine/scene/Widget.h"

namespace torqlet {
namespace {

template <class T>
void DescribeEnds(ComponentType& type, std::string_view tag) {
  type.AttachmentTag(tag);
  type.Add<&T::from>("from");
  type.Add<&T::to>("to");
}

}  // namespace

TQ_DESCRIBE(Tween, type) {
  type.Add<&Tween::duration>("duration");
  type.Add<&Tween::delay>("delay");
  type.Add<&Tween::ease>("ease");
  type.Add<&Tween::mode>("mode");
  type.Add<&Tween::replay>("replay");
  type.Add<&Tween::Finished>("finished");
}

TQ_DESCRIBE(TweenPosition, type) {
  DescribeEnds<TweenPosition>(type, "tween-position");
}

TQ_DESCRIBE(TweenScale, type) {
  DescribeEnds<TweenScale>(type, "tween-scale");
}

TQ_DESCRIBE(TweenRotation, type) {
  DescribeEnds<TweenRotation>(type, "tween-rotation");
}

TQ_DESCRIBE(TweenAlpha, type) {
  DescribeEnds<TweenAlpha>(type, "tween-alpha");
}

TQ_DESCRIBE(TweenColor, type) {
  DescribeEnds<TweenColor>(type, "tween-color");
}

TQ_DESCRIBE(TweenTransform, type) {
  DescribeEnds<TweenTransform>(type, "tween-transform");
}

void Tween::Restart() {
  ResetToBeginning();
  PlayForward();
}

void Tween::PlayForward() {
  Play(true);
}

void Tween::PlayReverse() {
  Play(false);
}

void Tween::Play(bool forward) {
  m_forward = forward;
  m_resting = false;
  // Raised just around the call, so that HandleEnabled doesn't rewind a tween that is to go on
  // from where it stands.
  m_startedByCode = true;
  SetComponentEnabled(true);
  m_startedByCode = false;
}

void Tween::ResetToBeginning() {
  m_progress = m_waited = 0;
  m_forward = true;
  m_resting = false;
  // A delayed second tween leaves the property alone until its turn, so that a fade-out can follow a fade-in.
  if (delay == 0 || Object().Get(Class()) == this) Apply(0);
}

void Tween::HandleEnabled() {
  if (m_startedByCode) return;
  if (replay || (m_progress == 0 && m_waited == 0 && m_forward)) ResetToBeginning();
}

void Tween::Animate(float seconds) {
  if (m_resting) return;
  // The step that completes the delay moves nothing yet. A loop doesn't wait again, as m_waited is
  // kept.
  if (m_forward && m_waited < delay) {
    m_waited += seconds;
    return;
  }

  // Adding up sixtieths in single precision can fall just short of the end.
  constexpr float kRoundingSlack = 1e-4f;
  const float advance = duration > 0 ? seconds / duration : 1;
  m_progress += m_forward ? advance : -advance;
  const bool atEnd = m_forward ? m_progress >= 1 - kRoundingSlack : m_progress <= kRoundingSlack;
  // The comparison gives 1 or 0: a Once or PingPong run ends at 1 forward and at 0 backward, while
  // a Loop jumps to the opposite end.
  if (atEnd) m_progress = m_forward != (mode == Mode::Loop);
  if (atEnd && mode == Mode::PingPong) m_forward = !m_forward;
  Apply(Eased(ease, m_progress));
  if (!atEnd || mode != Mode::Once) return;

  // Settled before Finished goes out, so that a listener can restart the tween without it being
  // stopped here.
  m_resting = replay;
  if (!replay) Stop();
  Finished.Emit();
}

void TweenAlpha::Apply(float t) {
  // Back passes its end on the way, which would take a fade from 0 to 1 above 1.
  Object().alpha = std::clamp(from + (to - from) * t, 0.f, 1.f);
}

void TweenColor::Apply(float t) {
  if (auto* widget = Get<Widget>()) widget->color = Lerp(from, to, t);
}

void TweenTransform::Apply(float t) {
  if (!from || !to) return;
  Object().SetWorldPosition(Lerp(from->WorldPosition(), to->WorldPosition(), t));
  Object().scale = Lerp(from->scale, to->scale, t);
  Object().rotation = from->rotation + (to->rotation - from->rotation) * t;
}

}  // namespace torqlet
