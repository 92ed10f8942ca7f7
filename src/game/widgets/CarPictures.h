#pragma once

#include <string>

// What the widgets that show a car have in common. A null sprite is passed over.
namespace torqlet {

class Car;
class Sprite;
struct CarData;

/// Shows the car from the side, at whatever size and scale the sprite has.
void DrawCarIcon(Sprite* sprite, const CarData& row);

/// The same, as a silhouette until the car is collected. The sprite's first child, if any, is its lock.
void DrawCollectedCar(Sprite* sprite, const CarData& row, bool isCollected);
/// Shows the medal of the car's stat grade, and hides the sprite for a car with fixed stats.
void DrawStatGrade(Sprite* sprite, const Car& car);

std::string RacerIconName(int characterID);

}  // namespace torqlet
