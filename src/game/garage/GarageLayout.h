#pragma once

#include <optional>

#include "engine/core/Geometry.h"

// How a garage page arranges its slots: the `owned` ones, and after them the one for sale. The more there are, the
// smaller they get.
namespace torqlet::GarageLayout {

float SlotScale(int owned);

/// Writes the height of the smallest arrangement to the debug log.
void LogLines(int owned);

/// Enlarges the one arrangement that would leave a wide margin on all sides.
float PageScale(int owned);

bool IsLowerHalfFree(int owned);

/// In the page's own units. None while there are so few slots that the page's grid places them.
std::optional<Vec2> SlotPosition(int index, int owned);

}  // namespace torqlet::GarageLayout
