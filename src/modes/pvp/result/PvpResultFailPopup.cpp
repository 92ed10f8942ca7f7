/*
 * Plays the losing sound and, if the popup was given data of its own type, has the shared result
 * drawn as a loss.
 */
#include "modes/pvp/result/PvpResultFailPopup.h"

#include "engine/scene/Bind.h"
#include "modes/pvp/PvpManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(PvpResultFailPopup, onClickRanking);

void PvpResultFailPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("vs_result_lose");
  if (const auto data = info.Data<PvpResultFailPopupData>()) ShowResult(*data, false);
  Base::SetPopupInfo(info);
}

void PvpResultFailPopup::onClickRanking() {
  TQUtil::ShowPvpRankingPopup();
}

}  // namespace torqlet
