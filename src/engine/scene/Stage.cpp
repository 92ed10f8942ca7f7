/*
 * Holds the scene tree and carries the game forward one fixed step at a time. A component passes
 * through Enlist first into the starting list, then, once StartNewComponents has marked it
 * started, into the lists of the phases its class uses. Those lists hold raw pointers, and Sweep,
 * at the end of the step, takes out what no longer runs before it releases the destroyed objects.
 */
#include "engine/scene/Stage.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Trigger.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"

namespace torqlet {

Stage::Stage() : m_root(std::make_shared<SceneObject>()) {
  // Activity passes down from the parent, so the root has to be marked active first; otherwise
  // nothing below it would be.
  m_root->Awaken();
}

Stage& Stage::Instance() {
  return Runtime::Get<Stage>();
}

void Stage::KeepAcrossScenes(SceneObject& object) {
  if (object.Parent() != m_root.get()) object.SetParent(*m_root);
  object.m_keptAcrossScenes = true;
}

void Stage::ChangeScene() {
  // The request is cleared first, so a LoadScene made by a handler during the change stands for
  // the next step.
  m_sceneName = *std::exchange(m_nextScene, std::nullopt);
  const TemplateNode* scene = TemplateLibrary::Instance().Load(fmt::format("scenes/{}.xml", m_sceneName));
  // Checked before anything is destroyed, so a missing scene throws while the old objects still
  // stand.
  if (!scene) throw std::runtime_error(fmt::format("There is no scene \"{}\"", m_sceneName));

  // A destruction notice may make new objects, which belong to the old scene too.
  for (;;) {
    auto leaving = m_root->Children();
    std::erase_if(leaving, [](const SceneObject* object) { return object->m_keptAcrossScenes; });
    if (leaving.empty()) break;
    SceneObject::DestroyTogether(leaving);
  }
  Template(*scene).Instantiate(*m_root);
}

void Stage::Enlist(Component& component) {
  if (!component.m_started) {
    // A component switched off and on again before its start may be in here twice;
    // StartNewComponents skips the second entry by `m_started`.
    m_starting.emplace_back(component);
  } else if (!std::exchange(component.m_listed, true)) {
    const auto phases = component.Class().UsedPhases();
    if (phases.step) m_stepping.push_back(&component);
    if (phases.animate) m_animating.push_back(&component);
    if (phases.lateStep) m_lateStepping.push_back(&component);
  }
}

void Stage::StartNewComponents() {
  // HandleStart may bring in more components; they land in the emptied list and are started by the
  // next round.
  while (!m_starting.empty()) {
    for (const Ref<Component>& component : std::exchange(m_starting, {})) {
      // The exchange comes last, so a component that is switched off now stays unstarted and can
      // be enlisted for its start again.
      if (!component || !component->IsRunning() || std::exchange(component->m_started, true)) continue;
      Enlist(*component);
      component->HandleStart();
    }
  }
}

void Stage::Run(const std::vector<Component*>& components, void (Component::*phase)(float)) {
  // By index, because the list grows when a component is switched on; that one waits for the next step.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    if (components[i]->IsRunning()) (components[i]->*phase)(kStepSeconds);
  }
}

void Stage::Step() {
  if (m_quitting) return;
  ++m_stepCount;
  Scheduler& scheduler = Scheduler::Instance();

  if (m_nextScene) ChangeScene();
  StartNewComponents();
  Triggers::Instance().ReportEntries();
  Input::Instance().Dispatch();
  Run(m_stepping, &Component::Step);
  scheduler.RunDueCalls();
  scheduler.ResumeRoutines();
  Run(m_animating, &Component::Animate);
  // What this step has opened is set up before it is first drawn.
  StartNewComponents();
  Run(m_lateStepping, &Component::LateStep);
  scheduler.ResumeEndOfFrameRoutines();
  Preferences::Instance().Commit();
  scheduler.Sweep();
  Sweep();
}

void Stage::FreeAtEndOfStep(std::shared_ptr<SceneObject> object) {
  m_destroyed.push_back(std::move(object));
}

void Stage::Sweep() {
  for (auto* components : {&m_stepping, &m_animating, &m_lateStepping}) {
    std::erase_if(*components, [](Component* component) {
      // The flag follows the lists: while it is set, Enlist does not add the component a second
      // time, and once cleared it can be listed anew.
      component->m_listed = component->IsRunning();
      return !component->m_listed;
    });
  }
  // Has to come last, because the loop above still writes to components of these objects.
  m_destroyed.clear();
}

void Stage::SetBackground(bool background) {
  if (m_quitting || std::exchange(m_inBackground, background) == background) return;
  for (Component* component : m_root->GetAll(Component::StaticType())) {
    if (component->IsAlive()) component->HandlePause(background);
  }
  Preferences::Instance().Commit();
}

void Stage::Quit() {
  if (std::exchange(m_quitting, true)) return;
  for (Component* component : m_root->GetAll(Component::StaticType())) {
    if (component->IsAlive()) component->HandleQuit();
  }
  Preferences::Instance().Commit();
}

void Broadcast(std::string_view message, const std::any& value) {
  Stage::Instance().Root().BroadcastMessage(message, value);
}

}  // namespace torqlet
