/*
 * Fills and animates one lap row, whose Status tells the pool whether it is free.
 */
#include "modes/time_attack/hud/LapTimeCell.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"

namespace torqlet {

TQ_BIND(LapTimeCell, m_titleLabel, m_timeLabel, m_tweenPosition);

void LapTimeCell::Show(int lap, float seconds) {
  Status = CommonStatus::Play;
  SetActive(true);
  m_titleLabel->SetText(LangPack::Format("TimeAttackLapTitle", lap));
  m_timeLabel->SetText(RaceTime(seconds));
}

void LapTimeCell::Play() {
  // Both ends of the tween take the row's present height, so the list must have placed the row
  // before this runs.
  m_tweenPosition->from.y = m_tweenPosition->to.y = Object().position.y;
  m_tweenPosition->Restart();
}

void LapTimeCell::Hide() {
  Status = CommonStatus::Cache;
  SetActive(false);
}

}  // namespace torqlet
