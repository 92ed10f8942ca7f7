/*
 * Brings up the car, unlock and racer popups and the collection guide, each in one state for the
 * gallery. Every exhibit skips to the mid-game first, opens its popup, taps on to a further state
 * where one is wanted, and ends with a wait. The car exhibits share two helpers and differ in the
 * id and the kind of popup they pass.
 */
#include "data/tables/CarTable.h"
#include "data/tables/CharacterTable.h"
#include "player/garage/CarManager.h"
#include "player/wiring/PopupArguments.h"
#include "screens/collection/CharacterInfoPopup.h"
#include "screens/collection/UnlockCarInfoPopup.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

void OpenCarInfo(GameDriver& game, int carID, bool isNew) {
  game.SkipToMidGame();
  // Looked up after the skip, so that it comes from the garage the skip leaves behind.
  const auto car = CarManager::Instance().GetHighUniqueKeyOneCar(carID);
  game.Open(PopupType::CarInfoPopup, std::make_shared<CarInfoPopupData>(car, isNew));
  game.Wait(0.3);
}

// Both kinds of unlock popup take the same data. The car is read from the table by its id and not
// from CarManager, so no car of the garage is involved.
void OpenUnlock(GameDriver& game, PopupType kind, int carID) {
  game.SkipToMidGame();
  game.Open(kind, std::make_shared<UnlockCarInfoPopupData>(CarTable::GetData(carID)));
  game.Wait(0.6);
}

}  // namespace

TQ_EXHIBIT(CarInfoNew) {
  OpenCarInfo(game, 31, true);
}

TQ_EXHIBIT(CarInfoGraded) {
  OpenCarInfo(game, 71, false);
}

TQ_EXHIBIT(CarInfoUnlockTeam) {
  OpenUnlock(game, PopupType::UnlockCarInfoPopup, 17);
  game.Tap("UnlockCarInfoPopup.onClickTrackResistance");
  game.Wait(0.2);
}

TQ_EXHIBIT(CarInfoUnlockTeamWithoutTrack) {
  OpenUnlock(game, PopupType::UnlockNotTrackCarInfoPopup, 71);
}

TQ_EXHIBIT(RacerProfile) {
  game.SkipToMidGame();
  game.Open(PopupType::CharacterInfoPopup, std::make_shared<CharacterInfoPopupData>(CharacterTable::GetData(2)));
  game.Wait(3.5);
}

TQ_EXHIBIT(CollectionNormal) {
  game.SkipToMidGame();
  game.Open(PopupType::CarGuidePopup);
  game.Tap("CarGuideLayer.onClickReward");
  game.Wait(1);
}

TQ_EXHIBIT(CollectionRare) {
  game.SkipToMidGame();
  game.Open(PopupType::CarGuidePopup);
  game.Tap("CarGuidePopup/TabRare");
  game.Tap("CarGuideInventoryCell#12");
  game.Wait(0.4);
}

TQ_EXHIBIT(CollectionRareUncollected) {
  game.SkipToMidGame();
  game.Open(PopupType::CarGuidePopup);
  game.Tap("CarGuidePopup/TabRare");
  // Comes after the tab, so that the step to the right is made on the page the tab has chosen.
  game.Tap("SliderScrollView.onClickRight");
  game.Wait(0.4);
}

}  // namespace torqlet
