/*
 * Registers pictures of the upgrade tabs, the track popup and the developer panel. OpenUpgrades
 * raises some upgrades to their cap before the popup opens, so that a tab shows a finished entry
 * beside unfinished ones. Track pictures choose their cell by a tap after opening.
 */
#include "data/records/Buff.h"
#include "data/records/Character.h"
#include "data/records/TeamBuff.h"
#include "data/tables/ConfigTable.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TeamBuffManager.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

/// With the first of each kind of upgrade at its cap.
void OpenUpgrades(GameDriver& game, const std::string& tab) {
  game.SkipToMidGame();
  const auto racer = CharacterManager::Instance().GetCharacter(2);
  racer->EnchantLevel = ConfigTable::Get().MaxCharacterEnchant;
  // The level was written directly, so the values derived from it have to be worked out again.
  racer->calculates();
  while (TeamBuffManager::Instance().OnEnchantTeamBuff(1)) continue;
  // Upgrades each kind until OnEnchant returns false, which ends the empty loop.
  for (const SkillType type : {SkillType::Motor, SkillType::RareBoxRateUp}) {
    while (BuffManager::Instance().GetBuff(type)->OnEnchant()) continue;
  }
  game.Open(PopupType::UpgradePopup);
  // The tab's name completes the path, so "Racer" taps UpgradePopup/TabRacer; it must match a tab
  // in the popup.
  game.Tap("UpgradePopup/Tab" + tab);
  game.Wait(0.4);
}

}  // namespace

TQ_EXHIBIT(UpgradeRacer) {
  OpenUpgrades(game, "Racer");
}

TQ_EXHIBIT(UpgradeTeam) {
  OpenUpgrades(game, "Team");
}

TQ_EXHIBIT(UpgradeParts) {
  OpenUpgrades(game, "Parts");
}

TQ_EXHIBIT(UpgradeOther) {
  OpenUpgrades(game, "Other");
}

TQ_EXHIBIT(TrackEntered) {
  game.SkipToMidGame();
  game.Open(PopupType::TrackPopup);
  game.Tap("TrackPopup.onClickTrackInfo");
  game.Wait(0.4);
}

TQ_EXHIBIT(TrackOfTeam) {
  game.SkipToMidGame();
  game.Open(PopupType::TrackPopup);
  game.Tap("TrackPopup.m_menuCells#3");
  game.Tap("TrackPopup.onClickTrackResistance");
  game.Wait(0.4);
}

TQ_EXHIBIT(TrackLocked) {
  // Starts from the garage and not the middle of the game, where the track could already be open.
  game.SkipToGarage();
  game.Open(PopupType::TrackPopup);
  game.Tap("TrackPopup.m_menuCells#2");
  game.Wait(0.4);
}

TQ_EXHIBIT(DeveloperPanel) {
  game.SkipToGarage();
  game.Open(PopupType::CheatPopup);
}

}  // namespace torqlet
