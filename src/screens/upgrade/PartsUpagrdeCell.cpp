/*
 * Shows a car part's value on a StatCell bar and sells its next level. At the cap the button stays
 * visible but disabled.
 */
#include "screens/upgrade/PartsUpagrdeCell.h"

#include "data/records/Buff.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/StatCell.h"
#include "screens/upgrade/Captions.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {

TQ_BIND(PartsUpagrdeCell, m_statCell);

void PartsUpagrdeCell::Show(std::shared_ptr<Buff> buff, int depth) {
  ShowBuff(std::move(buff), depth);
  const BuffData& row = *m_buff->Data;
  // Format, maximum and title belong to the row, so they are set before Refresh draws the bar.
  m_statCell->formatFloat = ViewFormatText(row);
  m_statCell->MaxValue = row.MaxValue;
  m_statCell->SetTitle(LangPack::Get(Format("Desc_{0}", row.SkillType)));
  isFrist = true;
  Refresh();
}

void PartsUpagrdeCell::Refresh() {
  if (!m_buff) return;
  const std::optional<float> next = ShownNextValue();
  // The last argument is true for the first drawing of a part and whenever no next level exists;
  // other refreshes pass false.
  m_statCell->Show(ShownValue(), next.value_or(kNoNextLevel), isFrist || !next);
  m_button->SetEnabled(next.has_value());
  ShowLevel();
  isFrist = false;
}

WealthType PartsUpagrdeCell::Currency() const {
  return m_buff->Data->WealthType;
}

}  // namespace torqlet
