#pragma once

#include <memory>
#include <optional>

#include "screens/upgrade/UpgradeCell.h"

namespace torqlet {

class Buff;
class Sprite;
class znUIButton;

/// The base of the rows that show one of the player's permanent upgrades.
class BuffUpgradeCell : public UpgradeCell {
  TQ_COMPONENT(BuffUpgradeCell, UpgradeCell);

 public:
  void onClick();
  /// The upgrade that it shows.
  const std::shared_ptr<Buff>& Upgrade() const { return m_buff; }

 protected:
  virtual WealthType Currency() const = 0;

  /// Takes the upgrade, and shows its icon, name and description.
  void ShowBuff(std::shared_ptr<Buff> buff, int depth);
  /// Shows the level and the price.
  void ShowLevel();
  /// Both as the player reads them, scaled by the row's ViewRate. There is no next value at the cap.
  float ShownValue() const;
  std::optional<float> ShownNextValue() const;

  Ref<znUIButton> m_button;
  std::shared_ptr<Buff> m_buff;

 private:
  bool CanRise() const;

  Ref<Sprite> m_iconSprite;
  Ref<Label> m_descLabel;
};

}  // namespace torqlet
