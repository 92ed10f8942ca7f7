#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

/// A camera behind every scene, with a black cover. It is made on first use and lasts for the rest of the run.
class BackGroundCamera : public Component {
  TQ_COMPONENT(BackGroundCamera, Component);

 public:
  static BackGroundCamera& Instance();
  static void CreateObject() { Instance(); }

  /// Take the cover away, and put it on.
  static void ShowBackGround() { Instance().blackObj->SetActive(false); }
  static void HideBackGround() { Instance().blackObj->SetActive(true); }

 protected:
  void HandleCreated() override;

 private:
  Ref<SceneObject> blackObj;
};

}  // namespace torqlet
