#pragma once

#include <memory>

#include "screens/upgrade/UpgradeCell.h"

namespace torqlet {

class AlignTools;
class Character;
class Grid;
class Sprite;
class StatCell;
class znHorizontalLabelAlign;
class znUIButton;
struct CharacterData;

/// One racer. A level costs gold and the team's badges together: both are paid, or neither. A racer who is not owned
/// is a nameless silhouette.
class RacerUprageCell : public UpgradeCell {
  TQ_COMPONENT(RacerUprageCell, UpgradeCell);

 public:
  void Show(std::shared_ptr<const CharacterData> data, int depth);
  void Refresh() override;
  void onClickUpgrade();
  void onClickInfo();
  /// The row of the racers' table that it shows.
  const std::shared_ptr<const CharacterData>& Row() const { return m_data; }

 private:
  bool CanRise() const;
  void ShowIdentity();
  void ShowStats(bool reset);
  void ShowPrices();

  Ref<Label> m_engNameLabel, m_teamNameLabel;
  Ref<znHorizontalLabelAlign> m_nameAlign;
  Ref<Sprite> m_characterIconSprite, m_teamIconSprite, m_teamBadgeIconSprite;
  Ref<StatCell> m_speedStatCell, m_corneringStatCell, m_goldStatCell, m_gearStatCell;
  Ref<SceneObject> m_priceObject, m_maxButtonObject, m_infoButtonObject;
  Ref<Grid> m_priceGrid;
  Ref<Label> m_goldPriceLabel, m_teamBadgeValueLabel;
  Ref<AlignTools> m_goldPriceAlignTools, m_teamBadgeAlignTools;
  Ref<znUIButton> m_upgradeButton;

  std::shared_ptr<const CharacterData> m_data;
  /// None while the racer is not owned.
  std::shared_ptr<Character> m_character;
};

}  // namespace torqlet
