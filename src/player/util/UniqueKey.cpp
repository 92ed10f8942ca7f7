#include "player/util/UniqueKey.h"

#include "data/SavedSlice.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "framework/Config.h"
#include "data/Numbers.h"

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

void ReserveUniqueKey(int key) {
  LastKey() = std::max(LastKey(), key);
}

void SetUniqueKey(int key) {
  LastKey() = key;
}

void loadUniqueKey() {
  LastKey() = LoadSavedCount(Config::SAVE_UNIQUE_KEY);
}

void saveUniqueKey() {
  Preferences::Instance().SetInt(Config::SAVE_UNIQUE_KEY, LastKey());
}

}  // namespace torqlet::TQUtil
