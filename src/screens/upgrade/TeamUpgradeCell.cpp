/*
 * Shows one team with its racers and its buff, and sells the buff's next level for that team's
 * badges. The cell stores only the team's row and asks TeamBuffManager for the buff each time, so
 * Refresh reads the current record. CanRise decides whether the button is visible, IsForSale
 * whether it works and has a price.
 */
#include "screens/upgrade/TeamUpgradeCell.h"

#include "data/records/TeamBuff.h"
#include "data/records/Wealth.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/wiring/MainScreen.h"
#include "screens/upgrade/Captions.h"
#include "screens/upgrade/ThumbnailCharacterCell.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/layout/znHorizontalLabelAlign.h"
#include "ui/widgets/layout/znVerticalLabelAlign.h"

namespace torqlet {
namespace {

// Buff values are fractions: 0.15 is shown as 15 percent.
std::string PercentOf(float fraction) {
  return Percent(fraction * 100);
}

bool CanRise(const TeamBuff& buff) {
  return !buff.IsMax() && buff.NextEnchantData();
}

}  // namespace

TQ_BIND(TeamUpgradeCell, m_engNameLabel, m_teamBuffLabel, m_teamBuffSubLabel, m_currentValueLabel, m_nextValueLabel,
        m_nameAlign, m_teamBuffAlign, m_iconSprite, m_teamRacerCells, m_button, onClick);

void TeamUpgradeCell::Show(std::shared_ptr<const TeamData> data, int depth) {
  m_data = std::move(data);
  SetEffectDepth(depth);
  m_engNameLabel->SetText(LangPack::Format("TeamUpgradeName", m_data->name()));
  // The heading names the team in the player's language already.
  m_nameLabel->SetActive(false);
  m_nameAlign->Set();
  m_iconSprite->SetImage(m_data->IconFileNameLarge);

  const std::vector<int>& racers = m_data->TeamCharacterIDs;
  for (std::size_t i = 0; i < m_teamRacerCells.size(); ++i) {
    // The template fixes the number of portraits. With five cells and three racers the last two
    // are hidden; racers beyond the last cell are not shown.
    m_teamRacerCells[i]->Show(i < racers.size() ? racers[i] : 0, i < racers.size());
  }
  if (const auto buff = Buff()) {
    m_teamBuffLabel->SetText(buff->GetDesc());
    m_teamBuffSubLabel->SetText(buff->GetSubDesc());
    m_teamBuffAlign->Set();
  }
  Refresh();
}

void TeamUpgradeCell::Refresh() {
  // Set before the early return, so a team without a buff gets a disabled button.
  m_button->SetEnabled(IsForSale());
  const auto buff = Buff();
  if (!buff) return;
  m_currentValueLabel->SetText(PercentOf(buff->Value));
  m_nextValueLabel->SetText(CanRise(*buff) ? PercentOf(buff->GetEnchantNextValue()) : LangPack::Get("StatMax"));
  m_levelLabel->SetText(LevelCaption(buff->EnchantLevel));
  m_button->SetActive(CanRise(*buff));
  m_button->SetIconSpriteName(m_data->BadgeIconFileName);
  // While the player owns none of the team's racers, a buff that could rise shows a disabled
  // button without a price.
  m_button->SetValue(IsForSale() ? PriceCaption(buff->GetEnchantPrice()) : "");
}

void TeamUpgradeCell::onClick() {
  if (!IsForSale()) return;
  // IsForSale has just found the buff, so the result of Buff() is used here without a check.
  if (!Wealth::Instance().UseTeamBadge(m_data->id, Buff()->GetEnchantPrice())) {
    PlayClick();
    return OfferShop(WealthType::TeamBadge);
  }
  TeamBuffManager::Instance().OnEnchantTeamBuff(m_data->id);
  Celebrate();
  MainScreen::Instance().UpdateTrackGoldPerSec();
}

std::shared_ptr<TeamBuff> TeamUpgradeCell::Buff() const {
  // Null before the first Show, which makes Refresh and onClick harmless until then.
  return m_data ? TeamBuffManager::Instance().GetTeamBuff(m_data->id) : nullptr;
}

bool TeamUpgradeCell::IsForSale() const {
  const auto buff = Buff();
  // A price of 0 means not for sale, not free.
  return buff && CanRise(*buff) && buff->GetEnchantPrice() > 0 && CharacterManager::Instance().IsTeamCharacers(m_data);
}

}  // namespace torqlet
