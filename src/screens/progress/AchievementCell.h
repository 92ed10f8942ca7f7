#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace torqlet {

class Achievement;
class Label;
class ProgressBar;
class Skeleton;
class znUIButton;

/// One line of the achievement list, with the button that claims its next tier.
class AchievementCell : public Component {
  TQ_COMPONENT(AchievementCell, Component);

 public:
  /// `depth` is the drawing order of the claim's effect, and `onClaimed` runs after each claim.
  void Show(std::shared_ptr<Achievement> achievement, int depth, Action onClaimed);

 private:
  void Refresh();
  void onClick();

  Ref<Label> m_titleLabel, m_valueLabel;
  Ref<ProgressBar> m_progressBar;
  Ref<znUIButton> m_button;
  Ref<Skeleton> m_rewardEffect;
  std::shared_ptr<Achievement> m_data;
  std::optional<int> m_preDepth;
  Action m_refreshCallback;
};

}  // namespace torqlet
