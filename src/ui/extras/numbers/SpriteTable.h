#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Widget.h"

namespace torqlet {

class AutoSpriteAnim;
class Sprite;

/// One place of a SpriteTable. Its sprite, and its flip-book if it spins, are on or below its object.
class SpriteTableItem : public Component {
  TQ_COMPONENT(SpriteTableItem, Component);

 public:
  TQ_NESTED_ENUM(ItemType, Number, Comma, Icon, None);

  void Init();

 private:
  friend class SpriteTable;

  ItemType Type = ItemType::Number;
  /// The room on either side of its centre is these margins, not half its width.
  bool FixedMargin = false;
  float LeftMargin = 0, RightMargin = 0;
  /// What is moved into place, if not its own object.
  Ref<SceneObject> targetTransform;

  Ref<Sprite> spriteImage;
  Ref<AutoSpriteAnim> spriteAnim;
  bool m_isActive = false;
  int m_singleDigit = 0;
};

/// Lines up digit sprites, separators and icons to show a number. The digits can spin first and then settle one by one.
/// A separator shows only while more digits follow. As a widget it is as wide as its row.
class SpriteTable : public Widget {
  TQ_COMPONENT(SpriteTable, Widget);

 public:
  TQ_NESTED_ENUM(Align, Left, Right, Center);

  /// A negative number changes nothing but Num.
  void SetNumber(int n);
  /// Shows only that many of its icons; ignores a count that it does not have.
  void ShowIcon(int n);

  int Num() const { return m_num; }
  float TotalWidth() const { return m_totalWidth; }
  bool IsScoring() const { return m_scoringIndex.has_value(); }

 protected:
  void Step(float seconds) override;
  Vec2 NaturalSize() const override { return {m_totalWidth, 0}; }

 private:
  using Items = std::vector<Ref<SpriteTableItem>>;

  void SetUp();
  void ShowDigit(SpriteTableItem& item) const;
  void Reveal();
  void Spin(float seconds);
  void Place(const Items& fromTheRight);
  Items ActiveItems() const;

  /// From the right: the ones place first.
  Items spriteItemArray;
  std::string strSpriteNumNamePrefix = "score_num_", strSpriteNumNamePostfix;
  Align align = Align::Center;
  float WidthRate = 1, xScale = 1;
  bool IsPlayAnimation = false;

  int m_num = 0;
  float m_totalWidth = 0;
  bool m_isNumberSet = false;
  /// The next item to settle, while any spins.
  std::optional<std::size_t> m_scoringIndex;
  float m_scoringTimer = 0;
  std::optional<Vec2> defaultLocalPosition;
};

}  // namespace torqlet
