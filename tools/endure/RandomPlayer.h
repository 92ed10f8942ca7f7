#pragma once

#include <string>

#include "tools/endure/Dice.h"
#include "tools/endure/Installation.h"

namespace torqlet {

/// Does to a game whatever a player, a device or a network can, with no plan and no patience.
class RandomPlayer {
 public:
  RandomPlayer(Installation& installation, Dice& dice) : m_installation(installation), m_dice(dice) {}

  /// One action, and the few steps until the next. Starts the game again if that has made it quit.
  void Act();
  /// With the server and the network working again. Throws Violation when there is no way.
  void ReturnToGarage();
  void RunErrand();

 private:
  GameDriver& Game() { return m_installation.Game(); }
  Vec2 AnyPoint();
  Vec2 TouchablePoint();
  TimeSpan AnySpan();
  void Drag(Vec2 from, const std::function<Vec2()>& to);

  void TapTouchable();
  void TapRepeatedly();
  void TapAnywhere();
  void Hold();
  void DragCar();
  void DragAnywhere();
  void TurnWheel();
  void Type();
  void PressBack();
  void Wait();
  void GoAway();
  void SetClock();
  void ChangeNetwork();
  void Restart();
  /// In the middle of whatever it was doing, as a crash or a power cut does.
  void Kill();
  /// Offscreen, so that the drawing code runs too.
  void Draw();

  Installation& m_installation;
  Dice& m_dice;
};

}  // namespace torqlet
