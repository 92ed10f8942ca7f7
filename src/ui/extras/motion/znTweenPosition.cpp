/*
 * Run turns a path into a velocity and a target, and Step adds the velocity until the duration has
 * passed.
 */
#include "ui/extras/motion/znTweenPosition.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(znTweenPosition, from, to, duration, finishCallback);

void znTweenPosition::Play() {
  m_isReversed = false;
  Run(from, to);
}

void znTweenPosition::Play(Vec2 start, Vec2 end, float seconds) {
  from = start;
  to = end;
  duration = seconds;
  Play();
}

void znTweenPosition::PlayToggle() {
  if (m_isReversed) return Play();
  Reverse();
  m_isReversed = true;
}

void znTweenPosition::Run(Vec2 start, Vec2 end) {
  // A duration of 0 leaves the object still until the next step of positive length puts it on the
  // target.
  m_velocity = duration > 0 ? (end - start) / duration : Vec2{0, 0};
  m_target = end;
  m_elapsed = 0;
  m_isPlaying = true;
}

void znTweenPosition::Step(float seconds) {
  if (!m_isPlaying) return;
  Object().position += m_velocity * seconds;
  m_elapsed += seconds;
  if (m_elapsed <= duration) return;
  m_isPlaying = false;
  Object().position = m_target;
  // Calls a copy, because the callback may replace finishCallback while it runs.
  if (const Action callback = finishCallback) callback();
}

}  // namespace torqlet
