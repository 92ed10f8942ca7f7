/*
 * Shows an upgrade's present and next value as text and hides the button once there is no next
 * level. Show sets what depends on the row alone, then Refresh sets what changes with the level.
 */
#include "screens/upgrade/OtherUpgradeCell.h"

#include "data/records/Buff.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "screens/upgrade/Captions.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {

TQ_BIND(OtherUpgradeCell, m_subDescLabel, m_currentValueLabel, m_nextValueLabel);

void OtherUpgradeCell::Show(std::shared_ptr<Buff> buff, int depth) {
  ShowBuff(std::move(buff), depth);
  // A single character is a table's way of saying "none".
  const std::string& noteKey = m_buff->Data->SubDescKey;
  m_subDescLabel->SetText(noteKey.size() > 1 ? LangPack::Get(noteKey) : "");
  Refresh();
}

void OtherUpgradeCell::Refresh() {
  if (!m_buff) return;
  const BuffData& row = *m_buff->Data;
  // An upgrade that has to be bought first has no effect to show at level 0, so it reads as "none"
  // instead of as a number.
  const bool isDormant = row.UsePurchase && m_buff->EnchantLevel <= 0;
  const std::optional<float> next = ShownNextValue();
  m_currentValueLabel->SetText(isDormant ? LangPack::Get("NumberNone")
                                         : FormatAmount(ViewFormatText(row), ShownValue()));
  m_nextValueLabel->SetText(next ? FormatAmount(ViewFormatText(row), *next) : LangPack::Get("StatMax"));
  m_button->SetActive(next.has_value());
  ShowLevel();
}

}  // namespace torqlet
