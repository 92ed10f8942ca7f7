#pragma once

#include <vector>

#include "framework/UI_Singleton.h"
#include "game/CommonStatus.h"

namespace torqlet {

class TeamBuffEffectObject;

/// Announces a team whose buff has become active. It drops requests while a banner shows, or while effects are off.
class TeamBuffEffectManager : public UI_Singleton<TeamBuffEffectManager> {
  TQ_COMPONENT(TeamBuffEffectManager, UI_Singleton<TeamBuffEffectManager>);

 public:
  CommonStatus status = CommonStatus::Cache;

  void Show(int teamID);

 protected:
  void HandleCreated() override;

 private:
  std::vector<Ref<TeamBuffEffectObject>> m_objects;
};

}  // namespace torqlet
