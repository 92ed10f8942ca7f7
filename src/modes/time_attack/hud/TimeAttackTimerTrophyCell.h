#pragma once

#include "engine/core/Color.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Sprite;

/// The trophy of one grade on the time bar: lit, highlighted as the one being raced for, or gone out.
class TimeAttackTimerTrophyCell : public KWBehaviour {
  TQ_COMPONENT(TimeAttackTimerTrophyCell, KWBehaviour);

 public:
  void SetPositionX(float x) { Object().position.x = x; }
  void Select() { m_selectObject->SetActive(true); }
  void Off();
  void Clear();
  /// The stars that this goal gives.
  void SetStars(int stars);

 private:
  void Draw(std::string_view picture, Color textColor);

  Ref<Sprite> m_bgSprite;
  Ref<Label> m_label;
  Ref<SceneObject> m_selectObject;
};

}  // namespace torqlet
