/*
 * Starts an advert, a purchase and a scene change, and stops each partway with a short wait.
 */
#include "app/SceneTransitionManager.h"
#include "app/adverts/AdvertisementManager.h"
#include "app/store/BillingManager.h"
#include "data/tables/ShopTable.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {

TQ_EXHIBIT(Advert) {
  game.SkipToGarage();
  AdvertisementManager::Instance()->ShowRewardBasedVideo(AdvertisementManager::SpeedUp);
  game.Wait(1.5);
}

TQ_EXHIBIT(TestStore) {
  game.SkipToGarage();
  // Billing is set up before anything is bought. The purchase takes the first package, so the
  // table needs at least one.
  BillingManager::Instance()->init();
  BillingManager::Instance()->BuyItem(ShopTable::GetData(ShopMenuType::Package).front(), {});
  game.Wait(0.5);
}

TQ_EXHIBIT(Curtain) {
  SceneTransitionManager::Instance().Show({}, true);
  game.Wait(0.5);
}

}  // namespace torqlet
