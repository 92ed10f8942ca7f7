#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class Sprite;
class TimerUI;
class ToggleSwitch;
class znToggleButtonsB;
class znUIButton;

/// The device's switches and language, the backup and the restore of the saved game, and the links. Every choice is
/// saved as it is made.
class SettingPopup : public PopupUI {
  TQ_COMPONENT(SettingPopup, PopupUI);

 public:
  void Refresh() override;
  void RefreshDataLoadButton();

 protected:
  void HandleStart() override;

 private:
  /// Shows the stored state, and has a tap sound, flip the switch and `apply` the new one.
  void SetUpSwitch(ToggleSwitch& toggle, bool isOn, void (*apply)(bool));
  void OnChangeLang();
  void Restore();

  void onClickRanking();
  void onClickReview();
  /// The desktop has no platform account to show.
  void onClickGameCenter();
  void onClickContact();
  void onClickLoadData();
  void onClickSaveData();
  void onClickCredit();
  void onClickCoupon();
  void onClickIntro();
  void onClickCopyUserID();

  Ref<ToggleSwitch> m_bgmToggle, m_soundToggle, m_pushToggle, m_effectToggle;
  /// In the order of LangType.
  Ref<znToggleButtonsB> m_langButtons;
  Ref<Label> m_versionLabel, m_userIDLabel;
  Ref<znUIButton> m_dataLoadButton;
  Ref<TimerUI> m_dataLoadTimer;
  Ref<SceneObject> m_couponObject;
  /// Each is hidden while its link is not configured.
  Ref<SceneObject> m_reviewButton, m_contactButton;
  Ref<Sprite> m_rakingIconSprite;
};

}  // namespace torqlet
