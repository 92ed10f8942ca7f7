#pragma once

/// The counter that tells cars apart. Keys start at 1 and never repeat within a saved game.
namespace torqlet::TQUtil {

/// Hands out the next key and saves the counter.
int UseUniqueKey();
/// False for a key that only damage can have made. Counting on from it would run out of numbers.
bool IsPlausibleKey(int key);
/// Makes sure that a key found in the saved game is not handed out again, whatever became of the saved counter.
void ReserveUniqueKey(int key);
/// Does not save.
void SetUniqueKey(int key);

void loadUniqueKey();
void saveUniqueKey();

}  // namespace torqlet::TQUtil
