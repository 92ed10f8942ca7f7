#pragma once

#include <cstdint>

#include "data/Types.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Sprite;

/// One line of what a package holds. A car's icon is drawn at 0.3 of its own size, which suits a line whose other icons
/// are 48 pixels wide.
class PackageRewardObject : public KWBehaviour {
  TQ_COMPONENT(PackageRewardObject, KWBehaviour);

 public:
  void Show(RewardType type, int id, std::int64_t value);

 private:
  Ref<Label> m_nameLabel, m_valueLabel;
  Ref<Sprite> m_iconSprite;
};

}  // namespace torqlet
