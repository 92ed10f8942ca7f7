#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace torqlet {

class Label;
class Sprite;
struct RewardPoolData;

/// One day of the attendance calendar, with the button that claims its gift.
class AttendanceCell : public Component {
  TQ_COMPONENT(AttendanceCell, Component);

 public:
  /// `day` counts from 1. A covered day has been claimed.
  void Show(std::shared_ptr<const RewardPoolData> pool, int day, bool covered, bool claimable);

 private:
  void onClick();
  void ShowState(bool covered, bool claimable);

  Ref<Label> m_dayLabel, m_rewardNameLabel, m_rewardValueLabel;
  Ref<SceneObject> m_coverObject, m_buttonObject;
  Ref<Sprite> m_rewardIconSprite;
  std::shared_ptr<const RewardPoolData> m_data;
  int m_day = 0;
};

}  // namespace torqlet
