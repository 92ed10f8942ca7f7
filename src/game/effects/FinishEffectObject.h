#pragma once

#include <vector>

#include "data/Types.h"
#include "framework/KWBehaviour.h"
#include "game/CommonStatus.h"

namespace torqlet {

class AlignTools;
class Label;
class Sprite;
class Tween;
class TweenPosition;

/// One amount with its currency, rising and fading.
class FinishEffectObject : public KWBehaviour {
  TQ_COMPONENT(FinishEffectObject, KWBehaviour);

 public:
  CommonStatus status = CommonStatus::Cache;

  /// Does nothing while it shows.
  void Show(WealthType kind, int id, int v, int additional, Vec2 point);
  void Hide();

 private:
  Ref<AlignTools> m_alignTools;
  Ref<Sprite> m_iconSprite;
  Ref<Label> m_valueLabel;
  std::vector<Ref<Tween>> m_fadeTweens;
  Ref<TweenPosition> m_riseTween;
};

}  // namespace torqlet
