/*
 * Shows one track at a time and sells its slots and its two payout upgrades. Picking a tab puts
 * that track in m_selectTrack, and Refresh derives the screen from it: first what the lock shows
 * or hides, then the names, the slots and the bars. A purchase makes sure there is something to
 * buy, takes the money, raises the track and only then redraws the part that changed.
 * m_selectTrack may be null, so the helpers that read it without a test rely on their callers
 * having made one.
 */
#include "screens/upgrade/TrackPopup.h"

#include <algorithm>

#include "data/records/Enchantable.h"
#include "data/records/Track.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/TeamTable.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Display.h"
#include "game/widgets/ScreenArguments.h"
#include "game/widgets/StatCell.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TrackManager.h"
#include "player/util/Icons.h"
#include "player/wiring/MainScreen.h"
#include "screens/upgrade/Captions.h"
#include "screens/upgrade/TrackMenuCell.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/layout/znHorizontalLabelAlign.h"

namespace torqlet {
namespace {

constexpr std::string_view kUpgradeSound = "upgrade";

}  // namespace

TQ_BIND(TrackPopup, m_menu, m_menuCells, m_engNameLabel, m_nameLabel, m_teamNameLabel, m_trackBuffLabel,
        m_trackDescLabel, m_nameAlign, m_trackTexture, m_trackInfoObject, m_trackResistanceContentObject,
        m_trackResistanceIconSprite, m_trackResistanceContentLabel, m_enterButton, m_lockObject, m_lockDescObject,
        m_lockLabel, m_upgradeContentObject, m_trackSlotLabel, m_teamBadgeIconSprite, m_goldStatCell,
        m_teamBadgeStatCell, m_trackSlotButton, m_goldButton, m_teamBadgeButton, m_goldEffectSkeleton,
        m_teamBadgeEffectSkeleton, m_trackSlotEffectSkeleton, onClickEnter, onClickBuyTrackSlot, onClickUpgradeGold,
        onClickUpgradeTeamBadge, onClickTrackInfo, onClickTrackInfoClose, onClickTrackResistance);

void TrackPopup::SetPopupInfo(const PopupInfo& info) {
  for (const auto& effect : {m_goldEffectSkeleton, m_teamBadgeEffectSkeleton, m_trackSlotEffectSkeleton}) {
    effect->Object().sortingOrder = LowDepth + 1;
  }
  Base::SetPopupInfo(info);
}

void TrackPopup::HandleStart() {
  m_selectTrack = TrackManager::Instance().selectTrack();
  // Tabs count from 0 and track ids from 1, so the track with id 3 is on tab 2. Without a track
  // the value is -1, which matches no cell in the loop below.
  const int enteredTab = m_selectTrack ? m_selectTrack->Data->id - 1 : -1;
  if (m_selectTrack) m_menu->SetSelectIndex(enteredTab);
  // Connected after the first index is set, so that selection cannot run ShowTab and its sound.
  // The first drawing is left to Refresh below.
  m_menu->OnChange.Connect(*this, [this](int index) { ShowTab(index); });
  for (int tab = 0; const auto& cell : m_menuCells) cell->SetVisibleUse(tab++ == enteredTab);
  Refresh();
  PlayEffect("title_track");
}

// The inverse of the mapping in HandleStart: index 2 fetches the track with id 3. This changes
// only what is shown; the track raced on stays the same until onClickEnter.
void TrackPopup::ShowTab(int index) {
  PlayEffect("select_track");
  if (index < std::ssize(m_menuCells)) m_menuCells[index]->Select();
  m_selectTrack = TrackManager::Instance().GetTrack(index + 1);
  Refresh();
}

bool TrackPopup::IsOpen() const {
  // No track counts as locked, while a track whose TeamID has no row in TeamTable counts as open
  // to everyone.
  if (!m_selectTrack) return false;
  const auto team = TeamTable::GetData(m_selectTrack->Data->TeamID);
  return !team || CharacterManager::Instance().IsTeamCharacers(team);
}

// Sets what is visible before the null test, so that without a track the popup still falls back to
// its locked look instead of keeping the state of an earlier one.
void TrackPopup::Refresh() {
  const bool isOpen = IsOpen();
  m_teamNameLabel->SetActive(m_selectTrack && m_selectTrack->Data->TeamID > 0);
  m_trackTexture->SetActive(isOpen);
  m_trackResistanceIconSprite->SetActive(isOpen);
  m_upgradeContentObject->SetActive(isOpen);
  m_lockObject->SetActive(!isOpen);
  m_lockDescObject->SetActive(!isOpen);
  // Offered only for an open track other than the current one. onClickEnter relies on this, as it
  // tests no more than that there is a track.
  m_enterButton->SetActive(isOpen && m_selectTrack != TrackManager::Instance().selectTrack());
  if (!m_selectTrack) return;
  ShowIdentity();
  ShowSlots();
  ShowUpgrades(true);
}

void TrackPopup::ShowIdentity() {
  const TrackData& row = *m_selectTrack->Data;
  ShowNames(row, *m_engNameLabel, *m_nameLabel);
  m_nameAlign->Set();
  Util::SetUITexture(m_trackTexture, "Track", row.ImageFileName);
  // On a track of no team both labels keep their old text, which does not show, because Refresh
  // hides the team name and the lock objects there.
  if (const auto team = TeamTable::GetData(row.TeamID)) {
    m_teamNameLabel->SetText(TeamCaption(*team));
    m_lockLabel->SetText(LangPack::Format("TrackPopupLockDesc", team->name()));
  }
  // The first team's badge stands for all of them on a track of no team.
  m_teamBadgeIconSprite->SetImage(TQUtil::GetWealthIcon(WealthType::TeamBadge, std::max(row.TeamID, 1)));
  m_trackResistanceIconSprite->SetImage(row.TrackResistanceIconName);
  // Each refresh closes the resistance panel, so it does not stay open over from the tab before.
  m_trackResistanceContentObject->SetActive(false);
  m_trackResistanceContentLabel->SetText(ResistanceCaption(row));
  m_trackBuffLabel->SetText(TrackBuffCaption(row));
  m_trackDescLabel->SetText(TrackDescCaption(row));
}

void TrackPopup::ShowSlots() {
  m_trackSlotLabel->SetText(LangPack::Format("NumberOutOfHighlightedInBrackets",
                                             Amount(m_selectTrack->PayTrackSlotCount),
                                             Amount(Config::MAX_TRACK_PAY_SLOT)));
  // The same test guards onClickBuyTrackSlot, so the button and the purchase agree on when a slot
  // can be bought.
  m_trackSlotButton->SetEnabled(m_selectTrack->ValidBuyTrackSlot(false));
  m_trackSlotButton->SetValue(Amount(ConfigTable::Get().TrackSlotPrice));
}

// Draws both bars and their buttons by one rule. Refresh passes true for `reset`, as the bars may
// then stand for another track; the upgrade handlers pass false, as the same track has just moved
// on a level.
void TrackPopup::ShowUpgrades(bool reset) {
  const Track& track = *m_selectTrack;
  const TrackData& row = *track.Data;
  const auto show = [&](StatCell& bar, znUIButton& button, int top, int value, float next, int price) {
    bar.MaxValue = static_cast<float>(top);
    bar.Show(static_cast<float>(value), next, reset);
    // At the cap there is no next value, and the button goes dead; PayUpgrade refuses the same
    // case.
    button.SetEnabled(next != kNoNextLevel);
    button.SetIconSpriteName(TQUtil::GetWealthIcon(row.UpgradeWealthType, row.TeamID));
    button.SetValue(PriceCaption(price));
  };
  show(*m_goldStatCell, *m_goldButton, row.MaxGainGold, track.GoldValue, track.GetNextEnchantGoldValue(),
       track.GetEnchantGoldPrice());
  show(*m_teamBadgeStatCell, *m_teamBadgeButton, row.MaxGainTeamBadge, track.TeamBadgeValue,
       track.GetNextEnchantTeamBadgeValue(), track.GetEnchantTeamBadgePrice());
}

void TrackPopup::onClickEnter() {
  PlayClick();
  if (!m_selectTrack) return;
  HideUI();
  TrackManager::Instance().SelectTrack(m_selectTrack->Data->id);
}

void TrackPopup::onClickBuyTrackSlot() {
  PlayEffect(kUpgradeSound);
  // The sound has already played by now, so a refused click is heard too.
  if (!m_selectTrack || !m_selectTrack->ValidBuyTrackSlot(false)) return;
  // The diamonds are taken before the slot is added. If they fall short, the track is left as it
  // was and the shop is offered.
  if (!Wealth::Instance().UseDiamond(ConfigTable::Get().TrackSlotPrice)) {
    return ShowShortage(WealthType::Dia, Guard([this] { Refresh(); }));
  }
  TrackManager::Instance().AddTrackSlot(m_selectTrack->Data->id, false);
  ShowSlots();
  m_trackSlotEffectSkeleton->Show();
}

// Needs a non-null m_selectTrack, which both callers test first. True means that the price has
// been taken, so the caller must then raise the level.
bool TrackPopup::PayUpgrade(int price, float nextValue) {
  // Tested before Wealth is touched: a price of 0, or a missing next level, returns without a
  // charge and without the offer of the shop.
  if (price <= 0 || nextValue == kNoNextLevel) return false;
  const TrackData& row = *m_selectTrack->Data;
  if (Wealth::Instance().Use(row.UpgradeWealthType, row.TeamID, price)) return true;
  ShowShortage(row.UpgradeWealthType, Guard([this] { Refresh(); }));
  return false;
}

void TrackPopup::onClickUpgradeGold() {
  PlayEffect(kUpgradeSound);
  Track* track = m_selectTrack.get();
  // The price and the next value are read before EnchantGold changes the track, so the player pays
  // for the level on display.
  if (!track || !PayUpgrade(track->GetEnchantGoldPrice(), track->GetNextEnchantGoldValue())) return;
  track->EnchantGold();
  ShowUpgrades(false);
  m_goldEffectSkeleton->Show();
  // The main screen shows a rate that depends on this track's gold, so it is told of the change.
  // The badge upgrade has no such step.
  MainScreen::Instance().UpdateTrackGoldPerSec();
}

void TrackPopup::onClickUpgradeTeamBadge() {
  PlayEffect(kUpgradeSound);
  Track* track = m_selectTrack.get();
  if (!track || !PayUpgrade(track->GetEnchantTeamBadgePrice(), track->GetNextEnchantTeamBadgeValue())) return;
  track->EnchantTeamBadge();
  ShowUpgrades(false);
  m_teamBadgeEffectSkeleton->Show();
}

void TrackPopup::onClickTrackInfo() {
  PlayClick();
  ShowTrackInfo(true);
}

void TrackPopup::onClickTrackInfoClose() {
  PlayClick();
  ShowTrackInfo(false);
}

void TrackPopup::ShowTrackInfo(bool isShown) {
  m_trackInfoObject->SetActive(isShown);
  // The screen's close button is the inverse of the panel: hidden while the panel is open and back
  // when it closes. A layout without an object of that name is accepted.
  if (SceneObject* close = Object().Find("Close")) close->SetActive(!isShown);
}

void TrackPopup::OnBackKey() {
  if (!m_trackInfoObject->IsActive()) return Base::OnBackKey();
  PlayClick();
  ShowTrackInfo(false);
}

void TrackPopup::onClickTrackResistance() {
  // A track of the `Neutal` element has no panel to open; on others each click turns it over.
  if (!m_selectTrack || m_selectTrack->Data->Elemental == Elemental::Neutal) return;
  m_trackResistanceContentObject->SetActive(!m_trackResistanceContentObject->IsActive());
}

}  // namespace torqlet
