#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/popup/PopupData.h"

namespace torqlet {

class Tween;
class Widget;

/// The base of every popup, and the stack of those that are open. A popup is built from the template of its kind,
/// layered above the open ones and animated in. When it closes it runs the OK or cancel action that the player chose,
/// if any, and then its on-destroy action. Once it has begun to close it takes no more input. Popups are drawn between
/// order 200 and the overlays at 800: when a popup opens, those left open move down over the orders that closed ones
/// freed. The music stays at half volume while any popup that lowers it is open.
class PopupUI : public Component {
  TQ_COMPONENT(PopupUI, Component);

 public:
  /// The name of the object in a popup's template that closes it.
  static constexpr std::string_view kCloseButtonName = "Close";

  /// Empty when the scene has no UI root or the kind has no template.
  static Ref<PopupUI> ShowPopup(PopupType popupType, std::shared_ptr<PopupData> popupData = {}, Action okAction = {},
                                Action cancelAction = {}, bool hideMainDropDownMenu = true);
  /// Builds and layers a popup without showing it or putting it on the stack.
  static Ref<PopupUI> CreateUI(PopupType popupType, SceneObject& parent, Vec2 localPosition = {0, 0});
  /// Closes the top popup without running its OK or cancel action.
  static void HidePopup();
  static void HideAllPopup();
  static void RefreshAll();
  /// Opens the popup as soon as no other is open.
  static void ShowQueuePopup(PopupType popupType, std::shared_ptr<PopupData> popupData = {}, Action okAction = {},
                             Action cancelAction = {});
  /// Bottom first.
  static const std::vector<Ref<PopupUI>>& popupStack();
  /// Run once, when the stack and the queue have both become empty.
  static Action& FinishQueuePopup();

  /// Runs however the popup ends, a scene change included, but never once the game is quitting. By then its opener
  /// may be gone: capture it through Guard.
  Action onDestoryCallback;
  Action EndShowAnimate;
  bool isAndroidBackButtonClose = true;
  /// The lowest of the ten sorting orders that this popup owns. It may move down while the popup is open, taking every
  /// order below the popup along: read it when it is needed, rather than keeping it.
  int LowDepth = 0;

  PopupType popupType() const { return mPopupType; }
  bool IsClosing() const { return m_closing; }

  virtual void Refresh() {}
  /// After this popup's orders have moved down: a screen that keeps an order for rows it shows later takes the new one.
  virtual void HandleOrdersMoved() {}
  virtual void SetData(const std::shared_ptr<PopupData>& /*data*/) {}
  virtual void HideUI();
  virtual void OnClickOK();
  virtual void OnClickCancel();
  /// The back key, while this is the top popup.
  virtual void OnBackKey();
  void PlaySoundHideUI();
  void HideAnimation();

 protected:
  /// An override reads its data, then calls this.
  virtual void SetPopupInfo(const PopupInfo& info);
  /// Closes at once: leaves the stack, runs the pending action and destroys the object.
  virtual void _hideUI();
  /// False while closing and early in the show animation, where a double tap on the opener would land.
  bool AcceptsChoice() const;

  void Step(float seconds) override;
  void HandleDestroyed() override;
  void HandleQuit() override;

  Action m_okAction, m_cancelAction;
  /// The action that closing will run.
  Action m_callBack;

 private:
  enum class Animation { None, Show, Hide };

  static void ShowQueuePopup();
  /// Moves each open popup down to the lowest orders above the one below it.
  static void PackDown(const std::vector<Ref<PopupUI>>& stack);
  void Layer();
  void Choose(const Action& action);
  void BeginClosing();
  void LeaveStack();
  /// A close button of a popup below would show beside the one on top, or under it: only the top one shows its own.
  static void ShowOnlyTopCloseButton();
  void Pose(float boxScale, float backgroundAlpha);

  PopupType mPopupType = PopupType::OutOfIndex;
  std::vector<Ref<SceneObject>> popupPanel;
  std::vector<Ref<SceneObject>> SequenceDepthObjects;
  Ref<SceneObject> boxArea;
  Ref<Widget> backGround, backGroundSpirte;
  Ref<Tween> movePosition;
  float minBgAlpha = 0.64f;
  int defaultDrawOrder = 200;
  bool autoHide = false;
  /// Plays the music at half volume while open.
  bool lowersMusic = false;
  /// Counted among the popups that keep the music low.
  bool m_lowersMusicNow = false;

  Animation m_animation = Animation::None;
  float m_animationTimer = 0;
  bool m_closing = false;
  /// The close button hidden while another popup is on top.
  Ref<SceneObject> m_coveredClose;
};

}  // namespace torqlet
