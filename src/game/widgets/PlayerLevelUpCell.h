#pragma once

#include "data/Types.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Sprite;
class Tween;

/// A card with one reward, which pops in. Level-ups and race results list their rewards with it, as the part
/// `prize-card`.
class PlayerLevelUpCell : public KWBehaviour {
  TQ_COMPONENT(PlayerLevelUpCell, KWBehaviour);

 public:
  /// `delay` is in seconds.
  void Show(RewardType type, int id, int value, float delay);

 private:
  Ref<Label> m_nameLabel, m_countLabel;
  Ref<Sprite> m_iconSprite;
  Ref<Tween> m_tweenScale;
};

}  // namespace torqlet
