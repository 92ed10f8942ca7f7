#pragma once

#include <string>

#include "framework/KWBehaviour.h"

namespace torqlet {

class AlignTools;
class Label;
class Sprite;
struct RewardPoolData;

/// A band of the weekly ranking, with the diamonds, gems and badges that it wins.
class PvpRankingInfoCell : public KWBehaviour {
  TQ_COMPONENT(PvpRankingInfoCell, KWBehaviour);

 public:
  /// `rank` counts the bands, from 1 for the best.
  void Show(int rank, const std::string& name, const RewardPoolData* pool);

 private:
  Ref<Sprite> m_rankIconSprite;
  Ref<AlignTools> m_rankAlignTools;
  Ref<Label> m_nameLabel, m_cashValueLabel, m_gemValueLabel, m_nightmareBadgeValueLabel;
  Ref<SceneObject> m_cashObject, m_gemObject, m_nightmareBadgeObject;
};

}  // namespace torqlet
