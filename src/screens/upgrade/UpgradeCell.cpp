/*
 * Gives the rows their effect depth, their response to a raised level and their way to the shop.
 */
#include "screens/upgrade/UpgradeCell.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "game/widgets/ScreenArguments.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(UpgradeCell, m_nameLabel, m_levelLabel, m_effectSkeleton);

void UpgradeCell::SetEffectDepth(int depth) {
  m_effectSkeleton->Object().sortingOrder = depth;
  m_effectSkeleton->SetActive(false);
}

// Call this once the level has been raised, so that the Refresh in it can show the new one.
void UpgradeCell::Celebrate() {
  PlayEffect("upgrade");
  Refresh();
  m_effectSkeleton->Show();
}

void UpgradeCell::OfferShop(WealthType lacking) {
  ShowShortage(lacking, Guard([this] { Refresh(); }));
}

}  // namespace torqlet
