#pragma once

#include "engine/core/Geometry.h"

// What the lines of a track do to a car's skill. One line a lap counts skills down and starts them: the finish line in
// the main scene, the start line in the race modes. `line` is where its effects show, in the world.

namespace torqlet {

class Car;
class CarObject;

/// What a skill adds to the multipliers of the lap that has just ended.
struct LapBonus {
  float gold = 0;
  float badges = 0;
};

/// A crossing of the start line other than the first, by the rules of the current scene: dust, skill and trail.
void CrossStartLine(CarObject& object, Vec2 line);
/// `paysLap` is false for the crossing before a car's first whole lap, which pays nothing and so draws no extra gold.
LapBonus CrossFinishLine(CarObject& object, Vec2 line, bool paysLap = true);

/// Shows the banner of the car's skill, unless the car is a rival's.
void AnnounceSkill(const Car& car);

}  // namespace torqlet
