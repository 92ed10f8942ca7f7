/*
 * Stages the garage: pages filled to a given size, a very rich player, a drag, a merge, running
 * boosts and open menus. Most exhibits change the player's state through the managers and then let
 * the screen catch up, by a refresh, a new Init or a wait. The page exhibits go through FillPage,
 * which adds slots before cars and then selects the page.
 */
#include "data/records/Track.h"
#include "data/records/Wealth.h"
#include "framework/Config.h"
#include "game/garage/CarSlot.h"
#include "game/garage/GarageUI.h"
#include "game/hud/GameUI.h"
#include "player/garage/CarManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"
#include "player/util/Rewards.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

/// A page of that many slots, all but one of them taken by the given kinds of car in turn.
void FillPage(GameDriver& game, int team, int slots, const std::vector<int>& kinds) {
  // Team 0 alone is the normal garage; every other number is a page of the rare one.
  const GarageType type = team == 0 ? GarageType::Normal : GarageType::Rare;
  TQUser& user = TQUser::Instance();
  while (user.GetGarageSlotCount(type, team) < slots) user.AddGarageSlot(type, team, true);
  // Counts on from the cars already there, which also sets where in kinds it starts. With 3 cars,
  // 12 slots and ten kinds, count runs from 3 to 10: the first car added is kinds[3], the last
  // kinds[0]. A page that already holds slots - 1 cars or more gets none. The list must not be
  // empty, because its size is the divisor, and its cars must belong to the page, because AddCar
  // is told neither type nor team.
  for (int count = CarManager::Instance().GetCarCount(type, team); count < slots - 1; ++count) {
    CarManager::Instance().AddCar(kinds[count % kinds.size()], -1, false);
  }
  // The slots and cars went in through the managers, so the screen is refreshed before it turns to
  // the page.
  GarageUI::Find()->Refresh();
  GarageUI::Find()->SelectMenu(team);
  game.Wait(0.5);
}

void ShowNormalPage(GameDriver& game, int slots) {
  game.SkipToMidGame();
  FillPage(game, 0, slots, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

}  // namespace

TQ_EXHIBIT(GarageNewPlayer) {
  game.SkipToGarage();
  game.Tap("GameUI.onClickBuyCar");
  game.Wait(1.5);
}

TQ_EXHIBIT(GarageMidGame) {
  game.SkipToMidGame();
  TQUtil::ReceiveReward(RewardType::CarBox, 1, 1);
  game.Wait(4);
}

TQ_EXHIBIT(GarageOfATycoon) {
  game.SkipToGarage();
  Wealth& wallet = Wealth::Instance();
  // AddGold takes a difference: with 1'000 in the wallet it is given 888'888'887'888, and the
  // total comes to twelve eights. The diamonds and gems below are simply added to what is there.
  wallet.AddGold(888'888'888'888 - wallet.Gold());
  wallet.AddDiamond(888'888);
  wallet.AddGem(888'888);
  // Handed straight to the display, so no cars have to earn it on the track.
  GameUI::Find()->SetTrackGoldPerSec(8'888'888.5f);
  game.Wait(1.5);
}

TQ_EXHIBIT(GarageOfTwelve) {
  ShowNormalPage(game, 12);
}

TQ_EXHIBIT(GarageOfSeventeen) {
  ShowNormalPage(game, 17);
}

TQ_EXHIBIT(GarageFullWithRewardsWaiting) {
  ShowNormalPage(game, 24);
  TrackManager& tracks = TrackManager::Instance();
  for (int i = 0; i < Config::MAX_TRACK_FREE_SLOT; ++i) {
    // Each pass asks for one free slot and one that is not, so the track is asked for twice
    // MAX_TRACK_FREE_SLOT in all.
    for (const bool isFree : {true, false}) tracks.AddTrackSlot(tracks.selectTrack()->Data->id, isFree);
  }
  TQUtil::ReceiveReward(RewardType::CarBox, 3, 2);
  game.Wait(3);
}

TQ_EXHIBIT(GarageTeamPage) {
  game.SkipToMidGame();
  // From an empty page this adds seven cars, 11, 22, 33, 41, 52, 11 and 22, and leaves the eighth
  // slot open.
  FillPage(game, 1, 8, {11, 22, 33, 41, 52});
}

TQ_EXHIBIT(GarageSpecialPage) {
  game.SkipToMidGame();
  FillPage(game, 5, 16, {71, 77, 83, 74, 80});
}

TQ_EXHIBIT(GarageClosed) {
  game.SkipToMidGame();
  game.Tap("GameUI.onClickGarage");
  game.Wait(3);
}

TQ_EXHIBIT(GarageDragging) {
  game.SkipToGarage();
  // No release follows, so the pointer is still down when the exhibit ends.
  game.Send({InputEvent::Kind::PointerDown, Driver::Bounds(Visible<CarSlot>().Object()).Centre()});
  game.Send({InputEvent::Kind::PointerMove, {200, -90}});
  game.Wait(0.3);
}

TQ_EXHIBIT(GarageTwinRacing) {
  game.SkipToGarage();
  TQUtil::ReceiveReward(RewardType::Car, 1, 1);
  game.Wait(0.5);
  // Slot 1 goes to the start first, so that the drop from slot 0 lands on a slot whose car was
  // already sent off.
  game.Drag("CarSlot#1", "StartingPointUI");
  game.Drag("CarSlot#0", "CarSlot#1");
}

TQ_EXHIBIT(GarageQuickMerge) {
  game.SkipToMidGame();
  TQUser& user = TQUser::Instance();
  user.SetSpeedUpTime(260);
  user.SetDoubleGoldBuffTime(200);
  user.SetQuickMergeTime(60);
  user.SaveSponsorTime();
  // Runs after the times are set, so that the display starts from them.
  GameUI::Find()->Init();
  game.Wait(3);
  game.Tap("BuffThumbnailUI.onClickShowHide");
  TQUtil::ReceiveReward(RewardType::Car, 1, 2);
  game.Tap("GameUI.onClickQuickMerge");
  game.Wait(0.25);
}

// Both boosts with most of a day to run, each countdown as wide as it gets.
TQ_EXHIBIT(GarageLongBoosts) {
  game.SkipToMidGame();
  TQUser& user = TQUser::Instance();
  user.SetSpeedUpTime(86'399);
  // Two hours less than the other boost: 79'199 seconds, or 21:59:59 beside 23:59:59, so the two
  // countdowns differ.
  user.SetDoubleGoldBuffTime(86'399 - 7'200);
  GameUI::Find()->Init();
  game.Wait(1);
  game.Tap("BuffThumbnailUI.onClickShowHide");
  game.Wait(0.5);
}

TQ_EXHIBIT(GarageMenu) {
  game.SkipToGarage();
  game.Tap("BuffThumbnailUI.onClickShowHide");
  game.Tap("GameUI.onClickDropDown");
  game.Wait(0.5);
}

}  // namespace torqlet
