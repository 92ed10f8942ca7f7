/*
 * Draws what both outcomes share, from data that a subclass has unpacked, and offers the way out
 * to the game scene. The outcome matters here only for the number of badges.
 */
#include "modes/pvp/result/PvpResultPopup.h"

#include "app/SceneTransitionManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "game/widgets/CarPictures.h"
#include "modes/pvp/result/PvpTrophyUI.h"
#include "player/util/PvpPrizes.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(PvpResultPopup, m_pvpTrophyUI, m_nightmareLabel, m_myCarSprite, m_enemyCarSprite, onClickExit, onClickRetry);

void PvpResultPopup::ShowResult(const PvpResultPopupData& data, bool win) {
  m_pvpTrophyUI->Show(data.preScore, data.currentScore);
  m_nightmareLabel->SetText(Amount(PvpMatchBadges(win)));
  // A side without a car keeps the sprite it has, since the pointer is dereferenced for the
  // drawing.
  if (data.myCar) DrawCarIcon(m_myCarSprite, *data.myCar);
  if (data.enemyCar) DrawCarIcon(m_enemyCarSprite, *data.enemyCar);
}

void PvpResultPopup::onClickExit() {
  PlayClick();
  SceneTransitionManager::TransitionGameScene();
}

}  // namespace torqlet
