/*
 * Switches a trophy between its lit and spent pictures, with the highlight as a separate object on
 * top.
 */
#include "modes/time_attack/hud/TimeAttackTimerTrophyCell.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/util/Display.h"

namespace torqlet {

TQ_BIND(TimeAttackTimerTrophyCell, m_bgSprite, m_label, m_selectObject);

void TimeAttackTimerTrophyCell::Off() {
  Draw("icon_time_attack_trophy_off", kWhite);
}

void TimeAttackTimerTrophyCell::Clear() {
  Draw("icon_time_attack_trophy", kBlack);
}

void TimeAttackTimerTrophyCell::SetStars(int stars) {
  m_label->SetText(Amount(stars));
}

void TimeAttackTimerTrophyCell::Draw(std::string_view picture, Color textColor) {
  // Each change of picture drops the highlight, so Select has to come after Clear if the trophy is
  // to be both lit and highlighted.
  m_selectObject->SetActive(false);
  Util::SetUISpriteFileName(m_bgSprite, picture, true);
  m_label->color = textColor;
}

}  // namespace torqlet
