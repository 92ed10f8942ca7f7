#pragma once

#include <string_view>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Sprite;

/// One thing that a purchase brought, with its amount and its name.
class PurchaseResultCell : public KWBehaviour {
  TQ_COMPONENT(PurchaseResultCell, KWBehaviour);

 public:
  void Show(std::string_view icon, std::string_view value, std::string_view name);
  /// With the template's icon.
  void Show(std::string_view value, std::string_view name);
  void Hide() { SetActive(false); }

 private:
  Ref<Sprite> m_iconSprite;
  Ref<Label> m_valueLabel, m_nameLabel;
};

}  // namespace torqlet
