/*
 * Turns a slot's index and the number of owned slots into a position and scales, without keeping
 * any state. The limits 9, 14 and 19 serve both scales and positions, so moving one shifts them
 * together. Positions are measured from the middle of the block.
 */
#include "game/garage/GarageLayout.h"

#include "engine/core/Log.h"

namespace torqlet::GarageLayout {
namespace {

constexpr int kMostOwnedInTwoLines = 5;
constexpr int kMostOwnedInGrid = 9;
constexpr int kMostOwnedInThrees = 14;
constexpr int kMostOwnedInFiveLines = 19;

constexpr float CellWidth = 130.56f, CellHeight = -111.84f;
constexpr Vec2 kSmallCell{105, -95};

/// `wideRows` rows of `columns` slots, then rows of one fewer, all centred in a block of `lines` rows.
Vec2 PlaceInRows(int index, int wideRows, int columns, int lines, Vec2 cell) {
  int firstRow = 0;
  // With 11 owned, two rows of three come first, so index 7 becomes 1 in row 2, where rows hold
  // two.
  if (index >= wideRows * columns) {
    index -= wideRows * columns;
    firstRow = wideRows;
    --columns;
  }
  const Vec2 place(index % columns, firstRow + index / columns);
  // That slot has place (1, 2); less (0.5, 2) it is (0.5, 0), hence 65.28 right of the middle.
  return (place - Vec2(columns - 1, lines - 1) / 2.f) * cell;
}

int SmallLines(int owned) {
  return owned <= kMostOwnedInFiveLines ? 5 : 6;
}

}  // namespace

void LogLines(int owned) {
  // Above 14 SlotPosition() has a value, which the dereference below needs.
  if (owned <= kMostOwnedInThrees) return;
  Log::Debug("line {}", SmallLines(owned));
  Log::Debug("First Height {}", SlotPosition(0, owned)->y);
}

float SlotScale(int owned) {
  return owned <= kMostOwnedInGrid ? 1 : owned <= kMostOwnedInThrees ? 0.8f : 0.6f;
}

float PageScale(int owned) {
  return owned > kMostOwnedInThrees && owned <= kMostOwnedInFiveLines ? 1.16f : 1;
}

bool IsLowerHalfFree(int owned) {
  return owned <= kMostOwnedInTwoLines;
}

std::optional<Vec2> SlotPosition(int index, int owned) {
  if (owned <= kMostOwnedInGrid) return std::nullopt;
  if (owned <= kMostOwnedInThrees) return PlaceInRows(index, owned - kMostOwnedInGrid, 3, 5, {CellWidth, CellHeight});
  return PlaceInRows(index, owned - kMostOwnedInThrees, 4, SmallLines(owned), kSmallCell);
}

}  // namespace torqlet::GarageLayout
