#pragma once

#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Sprite;

/// The trophy score before and after a match, and the change.
class PvpTrophyUI : public KWBehaviour {
  TQ_COMPONENT(PvpTrophyUI, KWBehaviour);

 public:
  void Show(int preScore, int currentScore);

 private:
  Ref<Label> m_preScoreLabel, m_currentScoreLabel, m_varScoreLabel;
  std::vector<Ref<Sprite>> m_arrowSprites;
};

}  // namespace torqlet
