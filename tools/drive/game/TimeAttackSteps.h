#pragma once

#include <vector>

#include "tools/drive/game/GameDriver.h"

// Steps that the tests and the pictures of the relay races share.

namespace torqlet {

class SelectMinicarInventoryCell;

/// Puts a car of that kind into the garage, opening a slot for it if need be.
void GiveRareCar(int kind, int statGrade = -1);
/// Records today's league as climbed up to that floor, by those kinds of car.
void CompleteFloor(int floorID, std::vector<int> kinds = {});

void OpenTimeAttackLobby(GameDriver& game);
/// Taps from the garage or the lobby into the race scene, and waits for the floor's start popup.
void EnterTimeAttack(GameDriver& game);
/// The open deck picker's cell for that kind, with its team's tab brought up.
SelectMinicarInventoryCell& FindInventoryCell(GameDriver& game, int kind);
void PickCars(GameDriver& game, const std::vector<int>& kinds);

}  // namespace torqlet
