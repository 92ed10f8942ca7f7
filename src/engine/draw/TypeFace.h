#pragma once

#include <pango/pangocairo.h>

#include <string>

namespace torqlet {

/// What the Typesetter lends a TextBlock to shape with.
struct TypeFace {
  PangoContext* context;
  /// Comma-separated, in the order they are tried for each letter.
  std::string families;
};

}  // namespace torqlet
