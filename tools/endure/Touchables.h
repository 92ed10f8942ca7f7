#pragma once

#include <vector>

#include "tools/drive/Driver.h"

namespace torqlet {

/// Something on screen that a tap at `point` reaches.
struct Touchable {
  SceneObject* object;
  Vec2 point;
};

/// Front-most first. Valid until the next step.
std::vector<Touchable> Touchables();

/// Presses and releases there, whatever that hits.
void TapAt(Driver& driver, Vec2 point, double holdSeconds = 0);

}  // namespace torqlet
