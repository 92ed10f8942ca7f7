/*
 * Registers gallery pictures of popups that offer or grant something. The plain ones go through
 * ShowOffer, which moves the game to the garage, opens the popup with its data and lets it settle.
 * Where the popup has to meet a changed state, the body makes those calls itself and puts the
 * change between the garage and the opening. The picture is taken after the body returns, so its
 * last call decides the moment shown.
 */
#include "data/tables/CarTable.h"
#include "framework/Config.h"
#include "game/widgets/ScreenArguments.h"
#include "player/limits/AdvertisementStorageManager.h"
#include "player/user/TQUser.h"
#include "player/util/Popups.h"
#include "player/wiring/PopupArguments.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

void ShowOffer(GameDriver& game, PopupType type, std::shared_ptr<PopupData> data = {}) {
  game.SkipToGarage();
  game.Open(type, std::move(data));
  game.Wait(0.4);
}

}  // namespace

TQ_EXHIBIT(OfferSpeedUp) {
  ShowOffer(game, PopupType::SpeedUpPopup);
}

TQ_EXHIBIT(OfferSpeedUpRunning) {
  game.SkipToGarage();
  TQUser::Instance().SetSpeedUpTime(2800);
  game.Open(PopupType::SpeedUpPopup);
  game.Wait(0.4);
}

TQ_EXHIBIT(OfferQuickMerge) {
  ShowOffer(game, PopupType::QuickMergePopup);
}

TQ_EXHIBIT(OfferQuickMergeCoolingDown) {
  game.SkipToGarage();
  // Recorded before the popup opens, so that it opens with the advert already watched. The second
  // argument is an interval in seconds.
  AdvertisementStorageManager::Instance().WatchAd(Config::AD_STORAGE_QUICK_MERGE_ID, 200);
  game.Open(PopupType::QuickMergePopup);
}

TQ_EXHIBIT(OfferQuickMergeGuide) {
  ShowOffer(game, PopupType::QuickMergeGuidePopup);
}

TQ_EXHIBIT(OfferDrone) {
  ShowOffer(game, PopupType::DronePopup);
}

TQ_EXHIBIT(OfferSponsor) {
  ShowOffer(game, PopupType::SponsorPopup);
}

TQ_EXHIBIT(OfferStandby) {
  ShowOffer(game, PopupType::StandbyModePopup);
}

TQ_EXHIBIT(OfferGarageSlot) {
  ShowOffer(game, PopupType::UnlockGarageSlotPopup,
            std::make_shared<UnlockGarageSlotPopupData>(nullptr, GarageType::Normal, 0));
}

TQ_EXHIBIT(OfferRareGarageSlot) {
  ShowOffer(game, PopupType::UnlockGarageSlotPopup,
            std::make_shared<UnlockGarageSlotPopupData>(nullptr, GarageType::Rare, 5));
}

TQ_EXHIBIT(OfferOfflineEarnings) {
  game.SkipToMidGame();
  // 3.21 hours are 11556 seconds, or 3:12:36. Nothing here opens the reward popup: it has to come
  // from the absence itself, hence the wait for it.
  game.Away(TimeSpan::FromHours(3.21).TotalSeconds());
  game.WaitForPopup(PopupType::OfflineRewardPopup);
}

TQ_EXHIBIT(RewardOfDiamonds) {
  ShowOffer(game, PopupType::RewardPopup,
            std::make_shared<RewardPopupData>(LangPack::Get("RewardPopupAchievementDesc"), RewardType::Diamond, 0, 25));
}

TQ_EXHIBIT(RewardOfFreeGold) {
  auto data = std::make_shared<RewardPopupData>(LangPack::Get("PurchaseCompleteDesc"), RewardType::Gold, 0, 1234567);
  // The title is a field of its own and has to be set before the popup receives the data.
  data->title = LangPack::Get("PurchaseCompleteTitle");
  ShowOffer(game, PopupType::RewardPopup, data);
}

TQ_EXHIBIT(RewardOfQuest) {
  game.SkipToGarage();
  TQUtil::ShowGranted(LangPack::Get("RewardTitle"), LangPack::Get("RewardPopupQuestDesc"),
                      {{RewardType::TimeAttackTicket, 0, 1}});
  game.WaitForPopup(PopupType::RewardPopup);
  game.Wait(0.4);
}

TQ_EXHIBIT(RewardOfCar) {
  game.SkipToGarage();
  game.Open(PopupType::RewardPopup,
            std::make_shared<RewardPopupData>(LangPack::Get("SponsorRewardDesc"), CarTable::GetData(5)));
}

}  // namespace torqlet
