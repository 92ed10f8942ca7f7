/*
 * Shows one Buff record and sells its next level. A derived cell hands the record to ShowBuff
 * first, since ShowLevel and the value methods read m_buff without a check. A click pays, then
 * raises the record, then celebrates.
 */
#include "screens/upgrade/BuffUpgradeCell.h"

#include "data/records/Buff.h"
#include "data/records/Wealth.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/util/Arithmetic.h"
#include "player/util/Icons.h"
#include "screens/upgrade/Captions.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {

TQ_BIND(BuffUpgradeCell, m_button, m_iconSprite, m_descLabel, onClick);

void BuffUpgradeCell::ShowBuff(std::shared_ptr<Buff> buff, int depth) {
  m_buff = std::move(buff);
  SetEffectDepth(depth);
  m_iconSprite->SetImage(m_buff->Data->IconFileName);
  m_nameLabel->SetText(m_buff->Data->name());
  m_descLabel->SetText(m_buff->Data->descript());
}

void BuffUpgradeCell::ShowLevel() {
  m_levelLabel->SetText(LevelCaption(m_buff->EnchantLevel));
  m_button->SetIconSpriteName(TQUtil::GetWealthIcon(Currency(), 0));
  // At the cap there is no price to show, so the button keeps its old value.
  if (CanRise()) m_button->SetValue(PriceCaption(m_buff->GetEnchantPrice()));
}

bool BuffUpgradeCell::CanRise() const {
  return m_buff && !m_buff->isMax() && m_buff->NextEnchantData();
}

float BuffUpgradeCell::ShownValue() const {
  return m_buff->Value * static_cast<float>(m_buff->Data->ViewRate);
}

std::optional<float> BuffUpgradeCell::ShownNextValue() const {
  if (!CanRise()) return std::nullopt;
  const BuffData& row = *m_buff->Data;
  const auto next = m_buff->NextEnchantData();
  // Outside Battery, an increase of 0.05 with an EnchantIncrementLevel of 2 gives 0.1. The row's
  // Operator applies that to the unscaled value, and ViewRate scales the result last, as in
  // ShownValue.
  const float increase = row.SkillType == SkillType::Battery
                             ? static_cast<float>(next->BatteryBuffEnchantIncrease)
                             : next->OtherBuffEnchantIncrease * row.EnchantIncrementLevel;
  return TQUtil::Operator(row.Operator, m_buff->Value, increase) * static_cast<float>(row.ViewRate);
}

void BuffUpgradeCell::onClick() {
  if (!CanRise()) return;
  // The level rises only after Use has succeeded. On a shortage, every currency but gold leads to
  // the diamond offer.
  if (!Wealth::Instance().Use(Currency(), 0, m_buff->GetEnchantPrice())) {
    return OfferShop(Currency() == WealthType::Gold ? WealthType::Gold : WealthType::Dia);
  }
  m_buff->OnEnchant();
  Celebrate();
}

}  // namespace torqlet
