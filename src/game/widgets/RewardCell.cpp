/*
 * Shows a reward as a small icon with text beside it. The two versions that take a reward look up
 * the same icon and scale and differ only in the wording of the amount; both end in the Show that
 * fills the widgets.
 */
#include "game/widgets/RewardCell.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "player/util/Icons.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {

TQ_BIND(RewardCell, m_iconSrptie, m_valueLabel, m_alignTools);

void RewardCell::Show(RewardType type, int id, int value) {
  Show(TQUtil::GetSmallRewardIcon(type, id), TQUtil::GetRewardScale(type), Amount(value));
}

void RewardCell::ShowNamed(RewardType type, int id, int value) {
  Show(TQUtil::GetSmallRewardIcon(type, id), TQUtil::GetRewardScale(type),
       TQUtil::GetRewardAmountText(type, id, value));
}

void RewardCell::Show(std::string_view icon, float iconScale, std::string_view text) {
  SetActive(true);
  m_iconSrptie->SetImage(icon);
  m_iconSrptie->Object().SetScale(iconScale);
  m_valueLabel->SetText(text);
  // Aligned last, because the width of the pair depends on the icon's scale and the new text.
  if (m_alignTools) m_alignTools->SetAllign();
}

}  // namespace torqlet
