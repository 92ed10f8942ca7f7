#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.f / kStepsPerSecond;

/// The scene tree and the loop that drives it. One scene is loaded at a time, beside the objects kept across scenes.
class Stage {
 public:
  Stage();

  static Stage& Instance();

  /// The top of the tree. An object made directly under it goes with the current scene, unless it is kept.
  SceneObject& Root() { return *m_root; }

  /// Replaces the scene by assets/scenes/`name`.xml at the start of the next step.
  void LoadScene(std::string name) { m_nextScene = std::move(name); }
  const std::string& SceneName() const { return m_sceneName; }
  /// Moves the object directly under the root and lets it survive scene changes.
  void KeepAcrossScenes(SceneObject& object);

  /// The first component of that class on an active object.
  template <class T>
  T* FindActive() const {
    for (T* component : m_root->GetAllInChildren<T>()) {
      if (component->Object().IsActiveInTree()) return component;
    }
    return nullptr;
  }

  /// Advances the game by kStepSeconds, in the order given in docs/engine.md.
  void Step();
  std::int64_t StepCount() const { return m_stepCount; }
  /// Game time since the start of the run.
  double Time() const { return static_cast<double>(m_stepCount) / kStepsPerSecond; }

  /// Tells every component, and commits what they save. No steps should run while in the background.
  void SetBackground(bool background);
  bool IsInBackground() const { return m_inBackground; }

  /// Asks the loop to call Quit after this step.
  void RequestQuit() { m_quitRequested = true; }
  bool IsQuitRequested() const { return m_quitRequested; }
  /// Gives every component the quit notice and commits what they save. Later steps do nothing.
  void Quit();
  bool IsQuitting() const { return m_quitting; }

 private:
  friend class Component;
  friend class SceneObject;

  void Enlist(Component& component);
  void FreeAtEndOfStep(std::shared_ptr<SceneObject> object);
  void ChangeScene();
  void StartNewComponents();
  static void Run(const std::vector<Component*>& components, void (Component::*phase)(float));
  void Sweep();

  std::shared_ptr<SceneObject> m_root;
  std::vector<std::shared_ptr<SceneObject>> m_destroyed;
  std::vector<Ref<Component>> m_starting;
  std::vector<Component*> m_stepping, m_animating, m_lateStepping;
  std::string m_sceneName;
  std::optional<std::string> m_nextScene;
  std::int64_t m_stepCount = 0;
  bool m_inBackground = false;
  bool m_quitRequested = false;
  bool m_quitting = false;
};

/// Calls the bound handler of that name on every component there is, hidden ones too.
void Broadcast(std::string_view message, const std::any& value = {});

}  // namespace torqlet
