/*
 * Shows one racer with name, team, four stats and prices, and sells the next level for gold and
 * team badges. Show looks the racer up and draws everything; Refresh redraws only level, stats,
 * buttons and prices. m_character is null for a racer who is not owned, and the drawing methods
 * branch on that.
 */
#include "screens/upgrade/RacerUprageCell.h"

#include "data/records/Character.h"
#include "data/records/Wealth.h"
#include "data/tables/TeamTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/StatCell.h"
#include "player/garage/CharacterManager.h"
#include "player/util/Icons.h"
#include "player/wiring/MainScreen.h"
#include "screens/collection/CharacterInfoPopup.h"
#include "screens/upgrade/Captions.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/layout/AlignTools.h"
#include "ui/widgets/layout/znHorizontalLabelAlign.h"

namespace torqlet {
namespace {

constexpr Color kUnownedTint{0.2f, 0.2f, 0.2f, 1};

}  // namespace

TQ_BIND(RacerUprageCell, m_engNameLabel, m_teamNameLabel, m_nameAlign, m_characterIconSprite, m_teamIconSprite,
        m_teamBadgeIconSprite, m_speedStatCell, m_corneringStatCell, m_goldStatCell, m_gearStatCell, m_priceObject,
        m_maxButtonObject, m_infoButtonObject, m_priceGrid, m_goldPriceLabel, m_teamBadgeValueLabel,
        m_goldPriceAlignTools, m_teamBadgeAlignTools, m_upgradeButton, onClickUpgrade, onClickInfo);

void RacerUprageCell::Show(std::shared_ptr<const CharacterData> data, int depth) {
  m_data = std::move(data);
  // This is the only lookup. If the racer is gained while the cell is on screen, Refresh still
  // sees none, and Show has to be called again.
  m_character = CharacterManager::Instance().GetCharacter(m_data->id);
  SetEffectDepth(depth);
  ShowIdentity();
  // Resets the bars for the new racer; the Refresh that follows draws the same stats without a
  // reset.
  ShowStats(true);
  Refresh();
}

void RacerUprageCell::ShowIdentity() {
  if (m_character) {
    ShowNames(*m_data, *m_engNameLabel, *m_nameLabel);
  } else {
    m_engNameLabel->SetText(LangPack::Get("NameUnknown"));
    m_nameLabel->SetText("");
  }
  // Aligned after both names are set, as the alignment depends on their texts.
  m_nameAlign->Set();

  // The team stays unknown until the racer is owned, even though the row already names it.
  const auto team = m_character ? TeamTable::GetData(m_data->TeamID) : nullptr;
  m_teamNameLabel->SetText(team ? TeamCaption(*team) : LangPack::Get("TeamUnknown"));
  m_teamIconSprite->SetActive(team != nullptr);
  if (team) m_teamIconSprite->SetImage(team->IconFileName);

  m_characterIconSprite->SetImage(m_data->UpgradeIconFileName);
  m_characterIconSprite->color = m_character ? kWhite : kUnownedTint;
  m_infoButtonObject->SetActive(m_character != nullptr);
}

void RacerUprageCell::ShowStats(bool reset) {
  // Takes pointers to members, so one body serves all four stats: a field for the present value
  // and a method for the next. Without a racer both are 0.
  const auto show = [&](StatCell& cell, float Character::*stat, float (Character::*next)() const) {
    const Character* racer = m_character.get();
    cell.Show(racer ? racer->*stat : 0, racer ? (racer->*next)() : 0, reset);
  };
  show(*m_speedStatCell, &Character::Speed, &Character::NextSpeed);
  show(*m_corneringStatCell, &Character::Cornering, &Character::NextCornering);
  show(*m_gearStatCell, &Character::Gear, &Character::NextGear);
  show(*m_goldStatCell, &Character::Gold, &Character::NextGold);
}

bool RacerUprageCell::CanRise() const {
  return m_character && !m_character->IsMax() && m_character->NextEnchantData();
}

void RacerUprageCell::Refresh() {
  // Three states follow. Not owned: the button shows but is disabled, without prices. Owned and
  // able to rise: button and prices. Owned without a next level: only the max button.
  const bool isMax = m_character && !CanRise();
  m_upgradeButton->SetEnabled(m_character != nullptr);
  m_upgradeButton->SetActive(!isMax);
  m_maxButtonObject->SetActive(isMax);
  m_priceObject->SetActive(CanRise());
  m_levelLabel->SetText(m_character ? LevelCaption(m_character->EnchantLevel) : LangPack::Get("LevelUnknown"));
  ShowStats(false);
  if (CanRise()) ShowPrices();
}

void RacerUprageCell::ShowPrices() {
  const std::int64_t badges = m_character->EnchantTeamBadgePrice();
  m_goldPriceLabel->SetText(PriceCaption(m_character->EnchantGoldPrice()));
  m_goldPriceAlignTools->SetAllign();
  m_teamBadgeIconSprite->SetImage(TQUtil::GetWealthIcon(WealthType::TeamBadge, m_data->TeamID));
  m_teamBadgeValueLabel->SetText(PriceCaption(badges));
  // A level that costs no badges hides their part of the price. The grid is repositioned last,
  // when it is settled which parts show.
  m_teamBadgeAlignTools->SetActive(badges > 0);
  m_teamBadgeAlignTools->SetAllign();
  m_priceGrid->Reposition();
}

void RacerUprageCell::onClickUpgrade() {
  if (!CanRise()) return;
  Wealth& wallet = Wealth::Instance();
  const std::int64_t gold = m_character->EnchantGoldPrice(), badges = m_character->EnchantTeamBadgePrice();
  // Both balances are compared before anything is spent, so a lack of badges does not cost the
  // player gold. Gold is checked first: short of both, the player is offered gold.
  if (wallet.Gold() < gold) return OfferShop(WealthType::Gold);
  if (wallet.GetTeamBadge(m_data->TeamID) < badges) return OfferShop(WealthType::TeamBadge);
  // With a badge price of 0 UseTeamBadge is not called, and the gold alone pays for the level.
  if (!wallet.UseGold(gold) || (badges > 0 && !wallet.UseTeamBadge(m_data->TeamID, badges))) return;

  m_character->OnEnchant();
  // Saved after OnEnchant, so that the stored data holds the new level.
  CharacterManager::Instance().SaveCharacterData();
  Celebrate();
  MainScreen::Instance().UpdateTrackGoldPerSec();
}

void RacerUprageCell::onClickInfo() {
  CharacterInfoPopup::Open(m_data);
}

}  // namespace torqlet
