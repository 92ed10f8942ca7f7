#pragma once

#include "framework/KWBehaviour.h"

namespace torqlet {

/// Moves its object at a constant velocity from wherever it stands, and puts it exactly on its target when the time is
/// up.
class znTweenPosition : public KWBehaviour {
  TQ_COMPONENT(znTweenPosition, KWBehaviour);

 public:
  Vec2 from{0, 0}, to{0, 0};
  float duration = 1;
  Action finishCallback;

  void Play();
  void Play(Vec2 start, Vec2 end, float seconds);
  /// Back after a Play, forward after the next toggle, and so on.
  void PlayToggle();
  void Reverse() { Run(to, from); }
  void Stop() { m_isPlaying = false; }
  void Resume() { m_isPlaying = true; }

 protected:
  void Step(float seconds) override;

 private:
  void Run(Vec2 start, Vec2 end);

  Vec2 m_velocity{0, 0}, m_target{0, 0};
  float m_elapsed = 0;
  bool m_isPlaying = false, m_isReversed = false;
};

}  // namespace torqlet
