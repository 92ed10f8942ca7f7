#pragma once

#include <memory>
#include <vector>

#include "screens/upgrade/UpgradeCell.h"

namespace torqlet {

class Sprite;
class TeamBuff;
class ThumbnailCharacterCell;
class znHorizontalLabelAlign;
class znUIButton;
class znVerticalLabelAlign;
struct TeamData;

/// One team and its buff, which the team's badges raise once the player owns one of its racers.
class TeamUpgradeCell : public UpgradeCell {
  TQ_COMPONENT(TeamUpgradeCell, UpgradeCell);

 public:
  void Show(std::shared_ptr<const TeamData> data, int depth);
  void Refresh() override;
  void onClick();
  /// The row of the teams' table that it shows.
  const std::shared_ptr<const TeamData>& Row() const { return m_data; }

 private:
  std::shared_ptr<TeamBuff> Buff() const;
  bool IsForSale() const;

  Ref<Label> m_engNameLabel, m_teamBuffLabel, m_teamBuffSubLabel, m_currentValueLabel, m_nextValueLabel;
  Ref<znHorizontalLabelAlign> m_nameAlign;
  Ref<znVerticalLabelAlign> m_teamBuffAlign;
  Ref<Sprite> m_iconSprite;
  std::vector<Ref<ThumbnailCharacterCell>> m_teamRacerCells;
  Ref<znUIButton> m_button;

  std::shared_ptr<const TeamData> m_data;
};

}  // namespace torqlet
