#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Stage.h"

namespace torqlet {

/// The base of a screen or service of which a scene has one. Of several, the oldest that is not destroyed counts.
template <class T>
class UI_Singleton : public Component {
 public:
  UI_Singleton() { Runtime::Get<Registry>().members.push_back(this); }
  ~UI_Singleton() override {
    if (auto* registry = Runtime::Find<Registry>()) std::erase(registry->members, this);
  }

  /// The scene's T, or null when it has none or the game is quitting. Screens are reached this way: the bare object
  /// that Instance would make has none of their parts.
  static T* Find() {
    if (Stage::Instance().IsQuitting()) return nullptr;
    for (UI_Singleton* member : Runtime::Get<Registry>().members) {
      if (member->IsAlive()) return static_cast<T*>(member);
    }
    return nullptr;
  }

  /// The scene's T, made on a bare object when there is none. Null only once the game is quitting.
  static T* Instance() {
    if (T* found = Find(); found || Stage::Instance().IsQuitting()) return found;
    return &Stage::Instance().Root().CreateChild(std::string(T::StaticType().Name())).template Add<T>();
  }

  static bool HasInstance() { return Find() != nullptr; }
  static bool IsDestroyed() { return !HasInstance(); }

  SceneObject* cachedTransform() const { return HasInstance() ? &Find()->Object() : nullptr; }
  SceneObject& cacheSceneObject() const { return Object(); }

  virtual void ShowUI(const std::vector<std::any>& /*param*/) { SetActive(true); }
  virtual void HideUI() {
    if (T* instance = Find()) instance->Object().Destroy();
  }
  virtual void Refresh() {}

 private:
  struct Registry {
    std::vector<UI_Singleton*> members;
  };
};

}  // namespace torqlet
