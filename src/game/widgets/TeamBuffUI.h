#pragma once

#include <memory>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Sprite;
class TeamBuff;

/// The team buff that a deck earns, or an empty place for one.
class TeamBuffUI : public KWBehaviour {
  TQ_COMPONENT(TeamBuffUI, KWBehaviour);

 public:
  void Show(const std::shared_ptr<const TeamBuff>& teamBuff);

 private:
  Ref<SceneObject> m_emptyObject;
  Ref<Sprite> m_teamBuffIconSprite;
  Ref<Label> m_teamBuffValueLabel;
};

/// Shows the buff's icon, and its bonus if it is active. Either widget may be null.
void DrawTeamBuff(const TeamBuff& teamBuff, Sprite* icon, Label* value);

}  // namespace torqlet
