/*
 * Gives a randomly drawn car for a watched video. onClickAd checks the reward and the sponsor's
 * interval, then GiveCar draws, adds and announces the car and records the time of the gift. The
 * offer closes only when the announcement popup is destroyed, through the action handed to
 * GiveCar.
 */
#include "screens/offers/SponsorPopup.h"

#include "app/adverts/AdvertisementManager.h"
#include "data/WeightedPick.h"
#include "data/tables/CarTable.h"
#include "data/tables/ConfigTable.h"
#include "engine/scene/Bind.h"
#include "framework/lang/LangPack.h"
#include "player/garage/CarManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/util/Popups.h"
#include "player/wiring/MainScreen.h"
#include "player/wiring/PopupArguments.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

// Level 10 still draws from the low list, level 11 from the high one.
constexpr int kLastLowLevel = 10;

/// 0 when the draw picks nothing.
int DrawCarID() {
  const ConfigData& config = ConfigTable::Get();
  return TQUser::Instance().Level() > kLastLowLevel
             ? WeightedPick(config.SponsorHighDropCarIds, config.SponsorHighDropCarRates)
             : WeightedPick(config.SponsorLowDropCarIds, config.SponsorLowDropCarRates);
}

void GiveCar(const Action& afterAnnouncement) {
  const int carID = DrawCarID();
  // An empty draw returns before the sponsor time is saved, so it does not start a new interval.
  if (carID == 0) return;
  if (const auto row = CarTable::GetData(carID)) {
    // The main screen is told only when AddCar returns a car.
    if (const auto car = CarManager::Instance().AddCar(carID, -1, true)) MainScreen::Instance().ShowNewCar(car);
    std::string desc = LangPack::Get("SponsorRewardDesc");
    // A text comes back when the car has to wait elsewhere, and it is added to the announcement as
    // a second line.
    if (const std::string waits = TQUtil::WhereGiftsWait({{RewardType::Car, carID, 1}}); !waits.empty()) {
      desc += "\n" + waits;
    }
    const auto data = std::make_shared<RewardPopupData>(std::move(desc), row);
    if (const auto popup = PopupUI::ShowPopup(PopupType::RewardPopup, data))
      popup->onDestoryCallback = afterAnnouncement;
  }
  QuestManager::Instance().AddQuestValue(QuestType::RewardSponsor, 1);
  TQUser::Instance().SaveSponsorTime();
}

}  // namespace

TQ_BIND(SponsorPopup, onClickAd);

void SponsorPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("sponsor_title");
  Base::SetPopupInfo(info);
}

void SponsorPopup::onClickAd() {
  // Made before the video starts, so the callback carries this action and not the bare popup
  // pointer.
  const Action close = Guard([this] { HideUI(); });
  AdvertisementManager::Instance()->ShowRewardBasedVideo(AdvertisementManager::Sponsor, [close](bool rewarded) {
    // The interval is checked again after the video, as the offer may no longer be valid by then.
    if (!rewarded || !TQUser::Instance().ValidSponsor()) return;
    RecordManager::Instance().Add(RecordType::WatchAD, 1);
    GiveCar(close);
  });
}

}  // namespace torqlet
