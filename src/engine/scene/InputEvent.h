#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace torqlet {

/// One thing the player or the desktop did, from the window or from the driver.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Text, Composition, Key, Background, Foreground, Quit };
  enum class Key { None, Back, Backspace, Delete, Left, Right, Home, End, Enter };

  Kind kind;
  /// Pointer and wheel events: in design pixels, origin at the centre, y up.
  Vec2 position{0, 0};
  /// Wheel notches; away from the player is positive.
  float amount = 0;
  Key key = Key::None;
  /// Typed text, or what an input method has composed so far.
  std::string text;
};

}  // namespace torqlet
