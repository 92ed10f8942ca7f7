#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torqlet {

class JSONObject;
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
  void showUpdatePopup(const std::string& version);
  void loginServer();
  void getServerNickname();
  static void goGame();

  /// The tap prompt.
  Ref<SceneObject> TouchObject;
  Ref<PopupUI> m_updateAlertPopup;
  /// Whether a tap starts the login.
  bool valid = false;
  /// The server refused to tell its status. Without another try the title would be a dead end.
  bool m_mustAskAgain = false;
};

}  // namespace torqlet
