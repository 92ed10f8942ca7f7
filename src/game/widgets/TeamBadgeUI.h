#pragma once

#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class znLabelRollingB;

/// The badges of every team, which roll to each new balance while it is shown.
class TeamBadgeUI : public KWBehaviour {
  TQ_COMPONENT(TeamBadgeUI, KWBehaviour);

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override;

 private:
  void ShowTeam(int teamID);

  /// The first is that of team 1.
  std::vector<Ref<znLabelRollingB>> m_labels;
};

/// The same for one team.
class SingleTeamBadgeUI : public KWBehaviour {
  TQ_COMPONENT(SingleTeamBadgeUI, KWBehaviour);

 public:
  /// Read when the counter is shown.
  int TeamID = 0;

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override;

 private:
  void ShowTeam(int teamID);

  Ref<znLabelRollingB> m_label;
};

}  // namespace torqlet
