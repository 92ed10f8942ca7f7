#pragma once

#include "framework/UI_Singleton.h"

namespace torqlet {

/// Switches the dots that mark where in the main screen's menu something is waiting. Every dot is optional.
class BadgeManager : public UI_Singleton<BadgeManager> {
  TQ_COMPONENT(BadgeManager, UI_Singleton<BadgeManager>);

 public:
  /// Refreshes the scene's dots, if it has any.
  static void RefreshBadges();

  /// Sets every dot; that of the drop-down menu shows while any other does.
  void Refresh() override;

  // Each sets one dot and returns whether it is due.
  bool RefreshAchievementBadge();
  bool RefreshAttendanceBadge();
  bool RefreshCarGuideBadge();
  bool RefreshMessageBadge();
  bool RefreshTimeAttackBadge();
  bool RefreshPvpBadge();

  Ref<SceneObject> m_dropDownBadge;
  Ref<SceneObject> m_achievementBadge, m_attendanceBadge, m_carGuideBadge, m_messageBadge, m_timeAttackBadge;
  /// These stay as the scene sets them.
  Ref<SceneObject> m_trackBadge, m_shopBadge, m_pvpBadge;
};

}  // namespace torqlet
