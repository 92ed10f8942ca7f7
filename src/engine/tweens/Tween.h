#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Ease.h"

namespace torqlet {

/// Moves one property of its object between two values. It plays by itself when first shown, unless its template
/// says `enabled="false"`, and waits while its object is hidden.
class Tween : public Component {
  TQ_COMPONENT(Tween, Component);

 public:
  TQ_NESTED_ENUM(Mode, Once, Loop, PingPong);

  float duration = 1;
  /// Waited before a forward run from the beginning.
  float delay = 0;
  Ease ease = Ease::Linear;
  Mode mode = Mode::Once;
  /// Starts again each time its object is shown.
  bool replay = false;
  /// At either end of a run in the mode Once.
  Signal<> Finished;

  /// Jumps to `from` and plays.
  void Restart();
  /// These two go on from where the tween stands.
  void PlayForward();
  void PlayReverse();
  /// Jumps to `from`, without starting or stopping.
  void ResetToBeginning();
  void Stop() { SetComponentEnabled(false); }
  bool IsPlaying() const { return IsComponentEnabled() && !m_resting; }

 protected:
  /// `t` is 0 at `from` and 1 at `to`.
  virtual void Apply(float t) = 0;

  void HandleEnabled() override;
  void Animate(float seconds) override;

 private:
  void Play(bool forward);

  float m_progress = 0;
  float m_waited = 0;
  bool m_forward = true;
  /// A replaying tween stays enabled at its end, to hear of the next showing.
  bool m_resting = false;
  bool m_startedByCode = false;
};

class TweenPosition : public Tween {
  TQ_COMPONENT(TweenPosition, Tween);

 public:
  Vec2 from{0, 0}, to{0, 0};

 protected:
  void Apply(float t) override { Object().position = Lerp(from, to, t); }
};

class TweenScale : public Tween {
  TQ_COMPONENT(TweenScale, Tween);

 public:
  Vec2 from{1, 1}, to{1, 1};

 protected:
  void Apply(float t) override { Object().scale = Lerp(from, to, t); }
};

class TweenRotation : public Tween {
  TQ_COMPONENT(TweenRotation, Tween);

 public:
  float from = 0, to = 0;

 protected:
  void Apply(float t) override { Object().rotation = from + (to - from) * t; }
};

/// Fades the object and everything below it.
class TweenAlpha : public Tween {
  TQ_COMPONENT(TweenAlpha, Tween);

 public:
  float from = 1, to = 1;

 protected:
  void Apply(float t) override;
};

/// Tints the object's widget.
class TweenColor : public Tween {
  TQ_COMPONENT(TweenColor, Tween);

 public:
  Color from, to;

 protected:
  void Apply(float t) override;
};

/// Goes from the place, scale and rotation of one object to those of another.
class TweenTransform : public Tween {
  TQ_COMPONENT(TweenTransform, Tween);

 public:
  Ref<SceneObject> from, to;

 protected:
  void Apply(float t) override;
};

}  // namespace torqlet
