#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Skeleton;
class Tween;

/// The curtain that covers the screen while one scene replaces another. It is made on first use and survives scene
/// changes. Touch is off from Show until the next Hide; calls are not counted.
class SceneTransitionManager : public Component {
  TQ_COMPONENT(SceneTransitionManager, Component);

 public:
  static SceneTransitionManager& Instance();
  /// The way back from a race mode: the time spent there is not time away, and the paused boosts go on.
  static void TransitionGameScene();

  /// Covers the screen by the race animation or a plain fade, then calls back. A later call replaces the callback.
  void Show(Action finishedCallback, bool animated);
  void Hide(Action finishedCallback = {});
  /// Show, then that scene, then Hide.
  void TransitionTo(std::string scene, bool animated);

 protected:
  void HandleCreated() override;

 private:
  Ref<Skeleton> m_skeleton;
  Ref<Tween> m_tweenAlpha;
  /// What the end of the fade and the end of the animation will run.
  Action m_callback, m_animationCallback;
};

}  // namespace torqlet
