#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torqlet {

class JSONObject;
class Label;
class PopupUI;

/// The title scene. It asks the server whether this version may play; a tap then logs the device in as a guest, asks a
/// new player for a nickname, and opens the main scene.
class TitleUI : public Component {
  TQ_COMPONENT(TitleUI, Component);

 protected:
  void HandleStart() override;

 private:
  void onClick();
  void AskStatus();
  void OnStatus(bool ok, const JSONObject& reply);
  /// Tells the player why not, when the answer is no.
  bool MayPlay(const JSONObject& status);
  /// The prompt, and what keeps the player out.
  void ShowStanding();
  void showUpdatePopup(const std::string& version);
  void loginServer();
  void getServerNickname();
  static void goGame();

  /// The tap prompt.
  Ref<SceneObject> TouchObject;
  Ref<Label> m_promptLabel;
  /// Says what keeps the player out.
  Ref<SceneObject> m_statusObject;
  Ref<Label> m_statusLabel;
  Ref<PopupUI> m_updateAlertPopup;
  /// Whether a tap starts the login.
  bool valid = false;
  /// What the server's status keeps the player out for, as the title says it; empty when nothing does. A tap then
  /// asks again, since maintenance ends and a server may be mended or let older games in.
  std::string m_trouble;
  bool m_isAsking = false;
};

}  // namespace torqlet
