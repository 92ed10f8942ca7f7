/*
 * Fills the popup of a lost run: sounds first, then the floor and its times if the data carries a
 * floor, and the base popup last.
 */
#include "modes/time_attack/popups/TimeAttackResultFailPopup.h"

#include "engine/scene/Bind.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(TimeAttackResultFailPopup, onClickRetry);

void TimeAttackResultFailPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("result_lose");
  PlayEffect("voice_v");
  if (const auto data = info.Data<TimeAttackResultFailPopupData>(); data && data->TimeAttackLeagueData) {
    ShowTimes(*data->TimeAttackLeagueData, data->elapsedTime);
  }
  Base::SetPopupInfo(info);
}

}  // namespace torqlet
