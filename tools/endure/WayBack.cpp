#include "tools/endure/WayBack.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "player/MainScreen.h"
#include "tools/endure/Invariants.h"
#include "tools/endure/Touchables.h"

namespace torqlet {
namespace {

constexpr double kPatienceSeconds = 600;
constexpr double kPauseSeconds = 0.3;

bool IsInGarage(const GameDriver& game) {
  return MainScreen::IsPresent() && game.Popups().empty() && !game.IsBusy() &&
         game.CanTap(Select("GameUI.onClickDropDown"));
}

/// Whether the back key has closed or opened anything.
bool TryBackKey(GameDriver& game) {
  const auto before = game.Popups();
  if (before.empty()) return false;
  game.Back();
  game.Wait(kPauseSeconds);
  return game.Popups() != before;
}

void TrySomething(GameDriver& game, Dice& dice) {
  if (Input::Instance().Focus()) {
    game.Send({.kind = InputEvent::Kind::Key, .key = InputEvent::Key::Backspace});
    if (Input::Instance().Focus() && dice.OneIn(3)) game.Type(std::to_string(dice.Range(10, 100)));
  }
  if (const auto targets = Touchables(); !targets.empty()) TapAt(game, dice.Pick(targets).point);
  game.Wait(kPauseSeconds);
}

}  // namespace

void FindWayBack(GameDriver& game, Dice& dice) {
  const Stage& stage = Stage::Instance();
  const double deadline = stage.Time() + kPatienceSeconds;
  while (!IsInGarage(game)) {
    if (stage.IsQuitting()) return;
    if (stage.Time() > deadline) throw Violation("there is no way back to the garage");
    if (!TryBackKey(game)) TrySomething(game, dice);
  }
}

}  // namespace torqlet
