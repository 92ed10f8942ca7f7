/*
 * Shows either a team buff's icon and bonus or the object for an empty place. DrawTeamBuff does
 * the drawing and can be used with other widgets.
 */
#include "game/widgets/TeamBuffUI.h"

#include "data/records/Skill.h"
#include "data/records/TeamBuff.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"

namespace torqlet {

TQ_BIND(TeamBuffUI, m_emptyObject, m_teamBuffIconSprite, m_teamBuffValueLabel);

void TeamBuffUI::Show(const std::shared_ptr<const TeamBuff>& teamBuff) {
  const bool hasBuff = teamBuff != nullptr;
  if (m_emptyObject) m_emptyObject->SetActive(!hasBuff);
  if (m_teamBuffIconSprite) m_teamBuffIconSprite->SetActive(hasBuff);
  if (m_teamBuffValueLabel) m_teamBuffValueLabel->SetActive(hasBuff);
  // The buff is dereferenced only here, after the parts have been switched for both cases.
  if (hasBuff) DrawTeamBuff(*teamBuff, m_teamBuffIconSprite, m_teamBuffValueLabel);
}

void DrawTeamBuff(const TeamBuff& teamBuff, Sprite* icon, Label* value) {
  if (icon && teamBuff.TeamData) icon->SetImage(teamBuff.TeamData->BuffIconFileName);
  // Rate is a fraction: 0.05 is passed on as 5. Without a skill the label keeps its text.
  if (value && teamBuff.Skill) value->SetText(Percent(teamBuff.Skill->Rate * 100));
}

}  // namespace torqlet
