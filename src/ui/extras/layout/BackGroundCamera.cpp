/*
 * Makes one camera object from its template on the first call to Instance, keeps it across scenes
 * and hands out the same one afterwards.
 */
#include "ui/extras/layout/BackGroundCamera.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "framework/resources/ResourcesManager.h"

namespace torqlet {

TQ_BIND(BackGroundCamera, blackObj);

BackGroundCamera& BackGroundCamera::Instance() {
  auto& instance = Runtime::Get<Ref<BackGroundCamera>>();
  if (!instance) {
    const Template source = ResourcesManager::LoadTemplate(AssetBundleType::None, "UI/BackGroundCamera");
    instance = source.Instantiate<BackGroundCamera>(Stage::Instance().Root());
    // This calls Instance again, so it has to follow the assignment, which makes the inner call
    // return at once.
    ShowBackGround();
  }
  return *instance;
}

void BackGroundCamera::HandleCreated() {
  Stage::Instance().KeepAcrossScenes(Object());
}

}  // namespace torqlet
