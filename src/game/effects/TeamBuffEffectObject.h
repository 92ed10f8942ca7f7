#pragma once

#include <functional>
#include <vector>

#include "framework/KWBehaviour.h"
#include "game/CommonStatus.h"

namespace torqlet {

class Label;
class Tween;

/// The banner of one team. Its template hides it at the end of its tweens.
class TeamBuffEffectObject : public KWBehaviour {
  TQ_COMPONENT(TeamBuffEffectObject, KWBehaviour);

 public:
  int ID = 0;
  CommonStatus status = CommonStatus::Cache;
  std::function<void(TeamBuffEffectObject&)> OnHide;

  /// Does nothing while it shows.
  void Show();
  void Hide();

 private:
  std::vector<Ref<Tween>> m_tweeners;
  Ref<Label> m_nameLabel;
};

}  // namespace torqlet
