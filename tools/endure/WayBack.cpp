/*
 * Leads a game to a garage that can be tapped, by rounds of the back key and, where that changes
 * nothing, of typing and tapping at random. The search ends in the garage, on a quitting game, or
 * with a Violation once the time is up.
 */
#include "tools/endure/WayBack.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "player/wiring/MainScreen.h"
#include "tools/endure/Invariants.h"
#include "tools/endure/Touchables.h"

namespace torqlet {
namespace {

constexpr double kPatienceSeconds = 600;
constexpr double kPauseSeconds = 0.3;
constexpr int kLettersErased = 4;

bool IsInGarage(const GameDriver& game) {
  return MainScreen::IsPresent() && game.Popups().empty() && !game.IsBusy() &&
         game.CanTap(Select("GameUI.onClickDropDown"));
}

/// Whether the back key has closed or opened anything.
bool TryBackKey(GameDriver& game) {
  const auto before = game.Popups();
  // The title's questions have to be answered.
  if (before.empty() || game.SceneName() == "Title") return false;
  game.Back();
  game.Wait(kPauseSeconds);
  return game.Popups() != before;
}

void TrySomething(GameDriver& game, Dice& dice) {
  if (Input::Instance().Focus()) {
    for (const auto key : {InputEvent::Key::Backspace, InputEvent::Key::Delete}) {
      for (int letter = 0; letter < kLettersErased; ++letter) game.Send({.kind = InputEvent::Kind::Key, .key = key});
    }
    game.Send({.kind = InputEvent::Kind::Text, .text = std::to_string(dice.Range(100, 1000))});
  }
  if (const auto targets = Touchables(); !targets.empty()) TapAt(game, dice.Pick(targets).point);
  // Each round waits here or in TryBackKey, which brings the deadline nearer: at 0.3 seconds a
  // wait, 600 seconds allow about 2000 rounds at most.
  game.Wait(kPauseSeconds);
}

}  // namespace

void FindWayBack(GameDriver& game, Dice& dice) {
  const Stage& stage = Stage::Instance();
  const double deadline = stage.Time() + kPatienceSeconds;
  while (!IsInGarage(game)) {
    // Returns without the garage, so a caller has to ask IsQuitting itself, as ReturnToGarage
    // does.
    if (stage.IsQuitting()) return;
    if (stage.Time() > deadline) {
      throw Violation(fmt::format("there is no way back to the garage from {} [{}]", game.SceneName(),
                                  fmt::join(game.Popups(), " ")));
    }
    if (!TryBackKey(game)) TrySomething(game, dice);
  }
}

}  // namespace torqlet
