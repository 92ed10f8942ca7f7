/*
 * Runs the shared part of the heads-up display and its garage and shop buttons. Init() fills the
 * display and starts a repeating look at the car price; Refresh() repeats the parts that change
 * with play. A purchase first takes the payment, then delivers the goods, then updates records and
 * labels. Prices and balances are asked of the managers at the time of use, while the display
 * keeps just what it needs to draw itself again, such as the last gold rate.
 */
#include "game/hud/GameUI.h"

#include "data/records/Buff.h"
#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/ShopTable.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/effects/FinishEffectObject.h"
#include "game/garage/CarSlot.h"
#include "game/garage/GarageUI.h"
#include "game/widgets/PlayerThumbnailUI.h"
#include "game/widgets/ScreenArguments.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/util/Popups.h"
#include "player/util/Rewards.h"
#include "ui/AlertManager.h"
#include "ui/UiEvents.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {
namespace {

/// In world units.
constexpr float kSellDistance = 0.15f;

/// How often the buy button looks at the price again, which falls back when the day changes.
constexpr float kPriceCheckSeconds = 1;

/// What the buy button gives, and what it gives with the luck of the purchase upgrade.
constexpr int kBoughtCarId = 1, kTierUpCarId = 2;

void Warn(std::string_view key) {
  AlertManager::Show(AlertType::Warning, LangPack::Get(key));
}

void DeliverBoughtCar() {
  const auto upgrade = BuffManager::Instance().GetBuff(SkillType::CarPurchaseTierUp);
  // The upgrade's value is the chance: with 0.1, a draw of 0.07 gives car 2 and a draw of 0.1 or
  // more gives car 1. Without the upgrade there is no draw.
  const bool isTierUp = upgrade && Random::Value() < upgrade->Value;
  const auto car = CarManager::Instance().AddCar(isTierUp ? kTierUpCarId : kBoughtCarId, -1, false);
  CarSlot* slot = car ? GarageUI::Find()->ShowNewCar(car) : nullptr;
  // A car that could not be added or shown counts towards neither the quest nor the achievement.
  if (!slot) return;
  if (isTierUp) slot->ShowAlert(LangPack::Get("SelfAlertTierUpBuff"));
  QuestManager::Instance().AddQuestValue(QuestType::CarPurchase, 1, car->Data->id);
  AchievementManager::Instance().AddAchievementValue(AchievementType::CarPurchase, 1);
}

}  // namespace

TQ_BIND(GameUI, m_playerThumbnailUI, m_trackGoldPerSecLabel, m_garageAnimation, m_purchaseCarButton, m_rareBoxButton,
        m_sellTrans, m_sellObject, m_sellCoinParticle, m_sellEffectObject, m_speedTimeUI, m_quickMergeTimerUI,
        m_sponsorTimerUI, m_speedUpParticle, m_speedUpAnimation, m_quickMergeEffectObject, m_quickMergeButtonObject,
        m_quickMergeTimerObject, m_sponsorButtonSprite, m_sponsorTimeFrameObject, m_dropDownMenuCenterObject,
        m_dropDownMenuButton, m_timeAttackButtonLockObject, m_pvpButtonLockObject, m_CheatButton, UpdateRareBox,
        OnChangeSpeedUp, OnChangeEffectEnabled, OnChangeLang, onClickGarage, onClickBuyCar, onClickBuyRareBox,
        onClickSell, onClickSpeedUP, onClickQuickMerge, onClickSponsor, onClickDropDown, onClickPlayerInfo,
        onClickQuest, onClickUpgrade, onClickCheat, onClickSetting, onClickAchievement, onClickTrack, onClickAttendance,
        onClickCarGuide, onClickShop, onClickMessage, onClickHelp, onClickFaq, onClickNotice, onClickTimeAttack,
        onClickPvp, onClickLeaderboard);

void GameUI::HandleCreated() {
  UiEvents::Instance().MenuCloseRequested.Connect(*this, [this](bool& wasOpen) {
    // The flag is added with |= so that a true set by another listener survives, and it is read
    // before the menu is hidden, to report the state at the time of the request.
    wasOpen |= m_dropDownMenuOpen;
    HideDropDownMenu();
  });
}

void GameUI::Init() {
  m_playerThumbnailUI->Init();
  InitBoosts();
  UpdateRareBox();
  Refresh();
  // Init() may run again; cancelling by the same name keeps a second price check from running
  // beside the first.
  CancelInvoke("updatePurchaseCar");
  InvokeRepeating("updatePurchaseCar", kPriceCheckSeconds, kPriceCheckSeconds, [this] { updatePurchaseCar(); });
  m_CheatButton->SetActive(Config::DEVELOPMENT());
}

void GameUI::Refresh() {
  updatePurchaseCar();
  m_quickMergeButtonObject->SetActive(TQUser::Instance().Level() >= ConfigTable::Get().QuickMergeButtonOpenLevel);
}

PlayerThumbnailUI& GameUI::PlayerThumbnail() const {
  return *m_playerThumbnailUI;
}

void GameUI::SetTrackGoldPerSec(float v) {
  // Kept so that OnChangeLang() can write the text again without asking for the rate.
  m_goldPerSec = v;
  m_trackGoldPerSecLabel->SetText(LangPack::Format("HudGoldPerSecond", Amount(v, 1)));
}

void GameUI::OnChangeLang() {
  SetTrackGoldPerSec(m_goldPerSec);
  updateSpeedTimer();
  UpdageQuickMerge();
  updateSponsorButton();
}

void GameUI::onClickGarage() {
  PlayEffect("btn_garage");
  // The flag starts as true, so the first tap closes the panel. It is flipped first, and the panel
  // and the animation then both follow the new value.
  isShowGarage = !isShowGarage;
  if (isShowGarage) {
    GarageUI::Find()->Show();
  } else {
    GarageUI::Find()->Hide();
  }
  m_garageAnimation->Play(isShowGarage ? "on" : "off", true);
  m_garageAnimation->SetActive(isShowGarage);
}

void GameUI::onClickBuyCar() {
  PlayClick();
  RecordManager& records = RecordManager::Instance();
  // The room is checked before the gold, because UseGold() takes the price when it succeeds: a
  // full garage must cost nothing.
  if (CarManager::Instance().GetEmptySlot(GarageType::Normal, 0) < 0) return Warn("AlertWarningNormalGarageSlot");
  if (!Wealth::Instance().UseGold(records.CarPurchasePrice())) return Warn("AlertWarningLackGold");

  DeliverBoughtCar();
  records.PurchaseCar();
  // Comes after PurchaseCar(), so that the button shows the price as it stands with this purchase
  // recorded.
  updatePurchaseCar();
  AnalyticsManager::LogOnce(Config::FIREBASE_CLICK_BUTTON_BUY_CAR, "buy_car");
}

void GameUI::updatePurchaseCar() {
  m_purchaseCarButton->SetValue(Amount(RecordManager::Instance().CarPurchasePrice()));
}

const ShopData* GameUI::RareBoxShopData() {
  // The row is looked up once and held by the member, which keeps the returned pointer valid. A
  // failed lookup is not remembered, so the next call tries again, and callers must expect null.
  if (!m_rareBoxShopData) m_rareBoxShopData = ShopTable::GetData(Config::CONST_SUPER_RARE_BOX_SHOP_ID);
  return m_rareBoxShopData.get();
}

void GameUI::UpdateRareBox() {
  if (const ShopData* row = RareBoxShopData()) m_rareBoxButton->SetValue(Amount(row->Price));
}

void GameUI::onClickBuyRareBox() {
  const ShopData* row = RareBoxShopData();
  if (!row) return;
  // UseDiamond() both checks and pays, so the reward is given only on success. If the player has
  // too little, nothing is spent and the popup below offers the way to the shop.
  if (Wealth::Instance().UseDiamond(row->Price)) {
    PlayEffect("buy");
    TQUtil::ReceiveRewardPool(row->RewardPoolData());
    AnalyticsManager::LogEvent("Larebox_buying");
    AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::DailyCount, "cash_superrarebox");
    return;
  }

  // Only the failed purchase clicks; the successful one has its own sound.
  PlayClick();
  const Action refresh = Guard([this] { Refresh(); });
  // The popup's callback runs after this method has returned, which is why it captures `refresh`
  // by value.
  PopupUI::ShowPopup(
      PopupType::ShopInducePopup, std::make_shared<ShopInducePopupData>(LangPack::Get("ShopInducePopupDescCash")),
      [refresh] { TQUtil::ShowShopPopup(ShopTabMenu::Cash, refresh); }, {}, /*hideMainDropDownMenu=*/false);
}

void GameUI::onClickSell() {
  PlayClick();
  AlertManager::Show(AlertType::Normal, LangPack::Get("AlertSellDesc"));
}

void GameUI::SetSellVisible(bool visible) {
  m_sellObject->SetActive(visible);
}

bool GameUI::IsNearDistanceSell(Vec2 pt) const {
  // Measured in a circle, with the edge itself outside: 0.1 across and 0.1 up is about 0.141 and
  // counts, 0.12 across and 0.1 up is about 0.156 and does not.
  return Length(m_sellTrans->WorldPosition() - pt) < kSellDistance;
}

void GameUI::ShowSellCoinEffect(int gold) {
  // The effects setting holds back the particles alone. The object below shows the gold either way
  // and starts from the particles' position, so that reference is needed even with effects off.
  if (TQUser::Instance().EffectEnabled()) {
    m_sellCoinParticle->SetActive(true);
    m_sellCoinParticle->Play();
  }
  m_sellEffectObject->Show(WealthType::Gold, 0, gold, 0, m_sellCoinParticle->Object().WorldPosition());
}

}  // namespace torqlet
