#pragma once

#include <vector>

#include "engine/core/Lifetime.h"

namespace torqlet {

/// In milliseconds.
struct Cost {
  /// On the wall clock, which whatever else the machine does inflates.
  double wall = 0;
  /// CPU time of the calling thread: the game's own work, without a software renderer's.
  double thread = 0;
  /// CPU time of all threads.
  double process = 0;

  /// The three clocks as they stand.
  static Cost SoFar();
  Cost operator-(const Cost& earlier) const;
};

/// Waits until the graphics driver has really drawn what it was given.
void FinishDrawing();

/// Includes FinishDrawing.
Cost CostOfFrame(const Action& draw);

/// Of each clock by itself.
Cost Median(std::vector<Cost> costs);

double ResidentMegabytes();

}  // namespace torqlet
