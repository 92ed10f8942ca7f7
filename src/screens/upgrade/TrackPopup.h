#pragma once

#include <memory>
#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class Skeleton;
class Sprite;
class StatCell;
class Texture;
class Track;
class TrackMenuCell;
class znHorizontalLabelAlign;
class znToggleButtonsB;
class znUIButton;

/// The player's tracks, a tab each: their slots and what a lap pays can be raised here, and the cars moved to another.
/// A team's track is locked until the player owns one of the team's racers. Nothing is paid for what is at its cap.
class TrackPopup : public PopupUI {
  TQ_COMPONENT(TrackPopup, PopupUI);

 public:
  void Refresh() override;

 protected:
  void SetPopupInfo(const PopupInfo& info) override;
  void HandleStart() override;
  /// Closes the information panel first, where it is open.
  void OnBackKey() override;

 private:
  void ShowTab(int index);
  bool IsOpen() const;
  void ShowIdentity();
  void ShowSlots();
  void ShowUpgrades(bool reset);
  /// False when nothing was paid: at the cap, or for want of money, in which case the shop is offered.
  bool PayUpgrade(int price, float nextValue);

  void onClickEnter();
  void onClickBuyTrackSlot();
  void onClickUpgradeGold();
  void onClickUpgradeTeamBadge();
  void onClickTrackInfo();
  void onClickTrackInfoClose();
  /// The panel has a close button of its own, which stands in for the screen's while it shows.
  void ShowTrackInfo(bool isShown);
  void onClickTrackResistance();

  /// Tab i stands for the track with the id i + 1.
  Ref<znToggleButtonsB> m_menu;
  std::vector<Ref<TrackMenuCell>> m_menuCells;

  Ref<Label> m_engNameLabel, m_nameLabel, m_teamNameLabel, m_trackBuffLabel, m_trackDescLabel;
  Ref<znHorizontalLabelAlign> m_nameAlign;
  Ref<Texture> m_trackTexture;
  Ref<SceneObject> m_trackInfoObject, m_trackResistanceContentObject;
  Ref<Sprite> m_trackResistanceIconSprite;
  Ref<Label> m_trackResistanceContentLabel;
  Ref<znUIButton> m_enterButton;

  Ref<SceneObject> m_lockObject, m_lockDescObject;
  Ref<Label> m_lockLabel;

  Ref<SceneObject> m_upgradeContentObject;
  Ref<Label> m_trackSlotLabel;
  Ref<Sprite> m_teamBadgeIconSprite;
  Ref<StatCell> m_goldStatCell, m_teamBadgeStatCell;
  Ref<znUIButton> m_trackSlotButton, m_goldButton, m_teamBadgeButton;
  Ref<Skeleton> m_goldEffectSkeleton, m_teamBadgeEffectSkeleton, m_trackSlotEffectSkeleton;

  /// The track shown, which need not be the one raced on.
  std::shared_ptr<Track> m_selectTrack;
};

}  // namespace torqlet
