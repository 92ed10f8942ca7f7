/*
 * Drives the way into PvP and the start of a match, by taps once the entry popup is shown.
 */
#include "tools/drive/game/PvpSteps.h"

#include "tools/drive/game/TimeAttackSteps.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

void EnterPvp(GameDriver& game) {
  PopupUI::ShowPopup(PopupType::PvpEnterPopup);
  game.WaitForPopup(PopupType::PvpEnterPopup);
  game.Tap("PvpEnterPopup.onClickEnter");
  game.WaitForScene("PvpGameLayer");
  // Takes whichever popup is on top, so the scene must have opened one by now.
  game.WaitForPopup(PopupUI::popupStack().back()->popupType());
}

void RequestMatch(GameDriver& game, const std::vector<int>& kinds) {
  PickCars(game, kinds);
  game.Tap("PvpStartPopup.onClickStart");
  game.WaitUntil([&] { return !game.IsBusy(); });
}

}  // namespace torqlet
