#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/drive/game/GameDriver.h"

namespace torqlet::pacing {

/// The bot's only way to act: the pointer and the back key, at a person's pace. Every action ends with its pause, so
/// that what the bot has just read of the game is still true when it acts. What cannot be done throws DriveError.
class Hands {
 public:
  explicit Hands(GameDriver& game) : game(game) {}

  void Tap(std::string_view selector);
  void Tap(SceneObject& object);
  /// For a button that the finger already rests on.
  void TapAgain(std::string_view selector);
  void Drag(SceneObject& from, const std::function<SceneObject&()>& to);
  void Back();

  /// Taps, and takes in the popup that this opens.
  void Open(std::string_view selector, PopupType popup);
  void OpenFromMenu(std::string_view selector, PopupType popup);
  /// Taps, and sits through the video that this starts.
  void Watch(std::string_view selector);
  void SitThroughVideo();
  /// Brings up a tab of the first tab bar below that object.
  void SelectTab(SceneObject& screen, int index);
  /// Scrolls to the cell of that class for which `isRow` holds, and gives the selector of its button. `what` names the
  /// row in the failure.
  std::string FindButtonOfRow(std::string_view cellClass, const std::function<bool(const Component& cell)>& isRow,
                              std::string_view handler, std::string_view what);

  /// Answers popups, taking what they give, until `popup` is on top.
  void DismissPopupsUntil(PopupType popup);
  /// The same, until the main screen lies clear.
  void ReturnToGarage();

  GameDriver& game;

 private:
  void AnswerPopupsUntil(const std::function<bool()>& isDone);
  void Answer(PopupType popup);
};

/// Null while none is open.
PopupUI* TopPopup();

}  // namespace torqlet::pacing
