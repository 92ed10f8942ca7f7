#pragma once

#include <string>
#include <vector>

#include "player/util/RewardResult.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

class Grid;
class Label;
class PurchaseResultCell;
class Sprite;

struct PurchaseResultPopupData : PopupData {
  PurchaseResultPopupData(std::string heading, std::vector<RewardResult> granted)
      : title(std::move(heading)), result(std::move(granted)) {}

  std::string title;
  std::vector<RewardResult> result;
};

/// Lists what a package or a badge box held, in up to three rows: diamonds and each kind of car, gold, and badges. Its
/// frame grows with them.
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
  std::vector<Ref<PurchaseResultCell>> m_teambadgeCells;
  Ref<SceneObject> m_teamBadgeObject, m_contentObject;
  Ref<Grid> m_grid;
  /// The row of the diamonds and the cars.
  Ref<SceneObject> m_goodsRow;
  /// What stays at the frame's upper and lower edge.
  Ref<SceneObject> m_header, m_footer;
};

}  // namespace torqlet
