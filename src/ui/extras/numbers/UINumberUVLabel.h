#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "ui/extras/numbers/DigitSheetLabel.h"

namespace torqlet {

/// A number, optionally between two icons, from a sheet of equal cells that holds several styles one after another:
/// each is the icon behind the number, the ten digits, and the icon in front of it.
class UINumberUVLabel : public DigitSheetLabel {
  TQ_COMPONENT(UINumberUVLabel, DigitSheetLabel);

 public:
  /// Redraws at once, if either has changed. `type` counts the styles from 0.
  void SetValue(int v, int type = 0);
  /// For all such labels together, which show only while it is 1.
  static void SetAlpha(float a);

 protected:
  void Step(float seconds) override;

 private:
  Rect CellAt(int index) const;
  Vec2 SizeOf(int digit) const;

  float fontDefWidth = 38, backFontDefWidthPrefix = 0, frontFontDefWidthPrefix = 0;
  int colCnt = 7, rowCnt = 7, typeCnt = 1;
  /// The cell that the first style starts in.
  int prefixCnt = 0;
  bool IsUseBackIcon = false, IsUseFrontIcon = false;
  /// Of each digit; one that has none is a square of the font's width.
  std::vector<Vec2> size;
  Vec2 backFontSize{38, 38}, frontFontSize{38, 38};
  /// Off, it moves its object to centre the number.
  bool rightAlign = true;
  std::optional<std::pair<int, int>> m_applied;
};

}  // namespace torqlet
