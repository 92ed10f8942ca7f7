#pragma once

#include <string_view>

#include "data/Types.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class AlignTools;
class Label;
class Sprite;

/// An icon and an amount side by side. The part `reward-cell` and the template "Cells/RewardCell" are one.
class RewardCell : public KWBehaviour {
  TQ_COMPONENT(RewardCell, KWBehaviour);

 public:
  void Show(RewardType type, int id, int value);
  /// The amount with the gift's name, in the language's order and plural: "30.000 Gold", "골드 30,000".
  void ShowNamed(RewardType type, int id, int value);
  void Show(std::string_view icon, float iconScale, std::string_view text);

 private:
  Ref<Sprite> m_iconSrptie;
  Ref<Label> m_valueLabel;
  /// Without one the icon and the amount stay where the template has them.
  Ref<AlignTools> m_alignTools;
};

}  // namespace torqlet
