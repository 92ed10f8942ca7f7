#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torqlet {

class JSONObject;
class Label;
class PopupUI;

/// The title scene. It asks the server whether this version may play; a tap then logs the device in as a guest, asks a
/// new player for a nickname, and opens the main scene. Whatever fails on the way, the status panel says why until
/// the next tap, and that tap asks the server again from the start and goes on in when the way is open.
class TitleUI : public Component {
  TQ_COMPONENT(TitleUI, Component);

 protected:
  void HandleStart() override;

 private:
  void onClick();
  /// With `goOn` a status that lets the player in goes straight on to the login.
  void AskStatus(bool goOn);
  void OnStatus(bool ok, const JSONObject& reply, bool goOn);
  /// Tells the player why not, when the answer is no.
  bool MayPlay(const JSONObject& status);
  /// Keeps the player on the title, saying why, until the next tap.
  void HoldBack(std::string why);
  /// The prompt, and what keeps the player out.
  void ShowStanding();
  void showUpdatePopup(const std::string& version);
  void loginServer();
  void getServerNickname();
  /// Whether a reply lets the chain go on; else holds the player back with its reason.
  bool TakeReply(bool ok, const JSONObject& reply);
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
  /// What keeps the player out, as the title says it; empty when nothing does.
  std::string m_trouble;
  /// While a request of the chain is under way, taps wait for it.
  bool m_isAsking = false;
};

}  // namespace torqlet
