/*
 * Keeps the last key handed out in the runtime's KeyCounter and mirrors it in the preferences.
 * After loading, keys found on cars should be reserved before new ones are used.
 */
#include "player/util/UniqueKey.h"

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "framework/Config.h"

namespace torqlet::TQUtil {
namespace {

struct KeyCounter {
  int last = 0;
};

int& LastKey() {
  return Runtime::Get<KeyCounter>().last;
}

}  // namespace

int UseUniqueKey() {
  LastKey() = SaturatedSum(LastKey(), 1);
  saveUniqueKey();
  return LastKey();
}

bool IsPlausibleKey(int key) {
  constexpr int kHighestKey = 1'000'000'000;
  return key >= 0 && key <= kHighestKey;
}

void ReserveUniqueKey(int key) {
  // The counter only ever rises here: at 5, key 9 makes it 9 and key 3 leaves it at 5.
  if (IsPlausibleKey(key)) LastKey() = std::max(LastKey(), key);
}

void SetUniqueKey(int key) {
  LastKey() = key;
}

void loadUniqueKey() {
  // Reserving never lowers the counter, so without this a higher value from before the load would
  // survive.
  LastKey() = 0;
  ReserveUniqueKey(LoadSavedCount(Config::SAVE_UNIQUE_KEY));
}

void saveUniqueKey() {
  Preferences::Instance().SetInt(Config::SAVE_UNIQUE_KEY, LastKey());
}

}  // namespace torqlet::TQUtil
