#pragma once

#include <array>
#include <memory>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Car;
class GradeUI;
class Label;
class Sprite;
class StatCell;
class znHorizontalLabelAlign;
struct CarData;

/// All about one car: picture, names, stats, racer and skill. Every part may be left out, and those of a racer or a
/// skill stay as they are for a car that has none.
class CarInfoUI : public KWBehaviour {
  TQ_COMPONENT(CarInfoUI, KWBehaviour);

 public:
  /// One of the player's cars, with the stats of its own grade.
  void Show(const std::shared_ptr<Car>& car);
  /// A kind of car, with the range of its stats. Until it is collected it is a silhouette without stats or racer, and
  /// the icon's first child shows.
  void Show(const std::shared_ptr<const CarData>& row);

 private:
  /// Speed, cornering, gold and gear.
  using Stats = std::array<float, 4>;

  void ShowKind(const CarData& row, bool isCollected);
  void ShowSkill(int skillID);
  void ShowStats(const Stats& values, const Stats& highest = {});

  Ref<Label> m_nameEngLabel, m_nameLabel, m_descLabel;
  Ref<Sprite> m_iconSprite, m_statGradeSprite, m_racerIconSprite;
  Ref<GradeUI> m_gradeUI;
  Ref<StatCell> m_speedStatCell, m_corneringStatCell, m_goldStatCell, m_gearStatCell;
  Ref<znHorizontalLabelAlign> m_skillNameAlign;
  Ref<Label> m_skillEngNameLabel, m_skillNameLabel, m_skillDescLabel;
};

}  // namespace torqlet
