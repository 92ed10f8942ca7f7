#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class AlignTools;
class Sprite;

/// Shows a whole number with one sprite for each decimal place, without leading zeros. Places beyond its sprites are
/// lost.
class SpriteNumber : public Component {
  TQ_COMPONENT(SpriteNumber, Component);

 public:
  void SetValue(int v);
  /// Of the digits that show.
  void SetAlpha(float v);

 private:
  /// The ones place first.
  std::vector<Ref<Sprite>> numberSprite;
  /// The name of a digit's picture, with {0} for the digit.
  std::string imgName;
  std::vector<Ref<AlignTools>> alignTools;
};

}  // namespace torqlet
