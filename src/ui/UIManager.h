#pragma once

#include "framework/UI_Singleton.h"

namespace torqlet {

class Camera;

/// A scene's UI root: the parent of its popups, the back key, the idle timer, and the source of the background,
/// foreground and quit events of UiEvents. A scene gets one with the part `<ui-root/>`.
class UIManager : public UI_Singleton<UIManager> {
  TQ_COMPONENT(UIManager, UI_Singleton<UIManager>);

 public:
  Ref<Camera> uiCamera;

  SceneObject& uiParent() const;
  /// The height of the root in design pixels on a screen of that size: the design width always fits.
  int FittedHeight(Vec2 screen) const;

  void Init();
  void ShowBackGround();
  void HideBackGround();
  /// Closes the top popup, or else the main menu, or else offers to quit.
  void GoBackState();
  /// Restarts the idle timer.
  void InvokeStandbyMode(int sec);

 protected:
  void HandleCreated() override;
  void HandleStart() override;
  void LateStep(float seconds) override;
  void HandlePause(bool inBackground) override;
  void HandleQuit() override;

 private:
  Ref<SceneObject> BackGround;
  float ManualWidth = kScreenSize.x, ManualHeight = kScreenSize.y;
  float MaxManualWidth = kScreenSize.x, MaxManualHeight = kScreenSize.y;
  bool isDontDestory = false;
  bool isInit = false;
};

}  // namespace torqlet
