#pragma once

#include <string>
#include <vector>

#include "player/wiring/PopupArguments.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

class Grid;
class Label;
class PurchaseResultCell;
class Sprite;

/// Lists everything that a package, a box, a coupon or a mail brought, in up to three rows: diamonds and each kind of
/// car, gold, and everything else (badges, tickets, gems, boxes, slots). Its frame grows with them.
class PurchaseResultPopup : public PopupUI {
  TQ_COMPONENT(PurchaseResultPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void ShowResults(const std::vector<RewardResult>& results);
  float FrameHeight() const;
  void LayOut();

  Ref<Label> m_titleLabel;
  Ref<Sprite> m_bgSprite;
  /// The cells start hidden.
  Ref<PurchaseResultCell> m_goldCell, m_cashCell;
  /// One for each kind of car.
  std::vector<Ref<PurchaseResultCell>> m_carCells;
  /// Each of the other kinds.
  std::vector<Ref<PurchaseResultCell>> m_otherCells;
  Ref<SceneObject> m_otherObject, m_contentObject;
  Ref<Label> m_descLabel;
  Ref<Grid> m_grid;
  /// The row of the diamonds and the cars.
  Ref<SceneObject> m_goodsRow;
  /// What stays at the frame's upper and lower edge.
  Ref<SceneObject> m_header, m_footer;
};

}  // namespace torqlet
