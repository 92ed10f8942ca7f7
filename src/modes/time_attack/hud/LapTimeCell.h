#pragma once

#include "framework/KWBehaviour.h"
#include "game/CommonStatus.h"

namespace torqlet {

class Label;
class TweenPosition;

/// A pooled row with the time of one lap.
class LapTimeCell : public KWBehaviour {
  TQ_COMPONENT(LapTimeCell, KWBehaviour);

 public:
  CommonStatus Status = CommonStatus::Cache;

  void Show(int lap, float seconds);
  /// Slides it in sideways, at the height where it stands.
  void Play();
  void Hide();

 private:
  Ref<Label> m_titleLabel, m_timeLabel;
  Ref<TweenPosition> m_tweenPosition;
};

}  // namespace torqlet
