/*
 * Closes a curtain over the screen, runs an action behind it and opens it again. Show and Hide
 * store what is to run and start the fade; the handlers connected in HandleCreated run it when the
 * fade or the animation ends. TransitionTo chains the two around a scene load.
 */
#include "app/SceneTransitionManager.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/RunOnce.h"
#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/tweens/Tween.h"
#include "framework/resources/ResourcesManager.h"
#include "player/garage/BuffManager.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

struct LiveCurtain {
  Ref<SceneTransitionManager> _instance;
};

}  // namespace

TQ_BIND(SceneTransitionManager, m_skeleton, m_tweenAlpha);

SceneTransitionManager& SceneTransitionManager::Instance() {
  Ref<SceneTransitionManager>& curtain = Runtime::Get<LiveCurtain>()._instance;
  // A curtain already on the stage is taken before another is made from the template.
  if (!curtain) curtain = Stage::Instance().FindActive<SceneTransitionManager>();
  if (!curtain) {
    curtain = ResourcesManager::LoadTemplate(AssetBundleType::Template, "TQ/SceneTransitionManager")
                  .Instantiate<SceneTransitionManager>(Stage::Instance().Root());
  }
  return *curtain;
}

void SceneTransitionManager::HandleCreated() {
  Stage::Instance().KeepAcrossScenes(Object());
  if (m_tweenAlpha) m_tweenAlpha->Finished.Connect(*this, [this] { RunOnce(m_callback); });
  if (m_skeleton) m_skeleton->Completed.Connect(*this, [this] { RunOnce(m_animationCallback); });
}

void SceneTransitionManager::Show(Action finishedCallback, bool animated) {
  Input::Instance().SetTouchEnabled(false);
  // Both are cleared because the fade plays in either case: an earlier action left here could run
  // at the end of this fade or animation. With the animation, m_callback stays empty, so no action
  // waits for the fade.
  m_callback = m_animationCallback = nullptr;
  if (animated && m_skeleton) {
    m_animationCallback = std::move(finishedCallback);
    m_skeleton->Show();
    PlayEffect("line_start");
  } else {
    m_callback = std::move(finishedCallback);
  }
  if (m_tweenAlpha) m_tweenAlpha->PlayForward();
}

void SceneTransitionManager::Hide(Action finishedCallback) {
  Input::Instance().SetTouchEnabled(true);
  m_callback = std::move(finishedCallback);
  if (m_tweenAlpha) m_tweenAlpha->PlayReverse();
}

void SceneTransitionManager::TransitionTo(std::string scene, bool animated) {
  // The action owns the scene's name, since it runs when the curtain has closed and the parameter
  // is gone by then.
  Show(
      [this, scene = std::move(scene)] {
        Stage::Instance().LoadScene(scene);
        Hide();
      },
      animated);
}

void SceneTransitionManager::TransitionGameScene() {
  TQUser::Instance().SaveQuitTime();
  BuffManager::Instance().AdFinishBuffTime();
  Instance().TransitionTo("Game", true);
}

}  // namespace torqlet
