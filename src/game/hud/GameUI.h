#pragma once

#include <cstdint>
#include <memory>

#include "framework/UI_Singleton.h"

namespace torqlet {

class FinishEffectObject;
class Label;
class Particles;
class PlayerThumbnailUI;
class Skeleton;
class Sprite;
class TimerUI;
class znUIButton;
struct ShopData;

/// The main scene's heads-up display: the player, the buttons that buy cars and boosts, the sell zone, and the way to
/// every other screen. It holds no game state.
class GameUI : public UI_Singleton<GameUI> {
  TQ_COMPONENT(GameUI, UI_Singleton<GameUI>);

 public:
  /// Shows the saved game, once that is loaded.
  void Init();
  /// Shows the price of a car, and the quick-merge button if the player has reached its level.
  void Refresh() override;
  void UpdageQuickMerge();
  void UpdateRareBox();
  PlayerThumbnailUI& PlayerThumbnail() const;

  void SetTrackGoldPerSec(float v);
  /// Writes the timers' and the rate's texts again.
  void OnChangeLang();

  bool IsDropDownMenuOpen() const { return m_dropDownMenuOpen; }
  void HideDropDownMenu();

  void SetSellVisible(bool visible);
  /// `pt` is in world units.
  bool IsNearDistanceSell(Vec2 pt) const;
  void ShowSellCoinEffect(int gold);

  /// The garage panel is open.
  bool isShowGarage = true;

 protected:
  void HandleCreated() override;

 private:
  // Garage and shop (GameUI.cpp)
  void onClickGarage();
  void onClickBuyCar();
  void onClickBuyRareBox();
  void onClickSell();
  void updatePurchaseCar();
  const ShopData* RareBoxShopData();

  // Boosts (GameUIBoosts.cpp)
  void InitBoosts();
  void onClickSpeedUP();
  void onClickQuickMerge();
  void onClickSponsor();
  void updateSpeedTimer();
  void updateSponsorButton();
  void OnChangeSpeedUp() { updateSpeedTimer(); }
  void OnChangeEffectEnabled() { updateSpeedTimer(); }

  // The way to the other screens (GameUIMenu.cpp)
  void onClickDropDown();
  void SetDropDownMenuVisible(bool visible);
  void onClickPlayerInfo();
  /// The quest bar takes its own taps.
  void onClickQuest() {}
  void onClickUpgrade();
  void onClickCheat();
  void onClickSetting();
  void onClickAchievement();
  void onClickTrack();
  void onClickAttendance();
  void onClickCarGuide();
  void onClickShop();
  void onClickMessage();
  void onClickHelp();
  void onClickFaq();
  void onClickNotice();
  void onClickTimeAttack();
  void onClickPvp();
  void onClickLeaderboard();

  Ref<PlayerThumbnailUI> m_playerThumbnailUI;
  Ref<Label> m_trackGoldPerSecLabel;
  Ref<Skeleton> m_garageAnimation;
  Ref<znUIButton> m_purchaseCarButton, m_rareBoxButton;

  Ref<SceneObject> m_sellTrans, m_sellObject;
  Ref<Particles> m_sellCoinParticle;
  Ref<FinishEffectObject> m_sellEffectObject;

  Ref<TimerUI> m_speedTimeUI, m_quickMergeTimerUI, m_sponsorTimerUI;
  Ref<SceneObject> m_speedUpParticle;
  Ref<Skeleton> m_speedUpAnimation;
  Ref<SceneObject> m_quickMergeEffectObject, m_quickMergeButtonObject, m_quickMergeTimerObject;
  Ref<Sprite> m_sponsorButtonSprite;

  Ref<SceneObject> m_dropDownMenuCenterObject, m_timeAttackButtonLockObject, m_CheatButton;
  Ref<znUIButton> m_dropDownMenuButton;
  /// These stay as the template sets them.
  Ref<SceneObject> m_pvpButtonLockObject, m_sponsorTimeFrameObject;

  bool m_dropDownMenuOpen = false;
  float m_goldPerSec = 0;
  std::shared_ptr<const ShopData> m_rareBoxShopData;
};

}  // namespace torqlet
