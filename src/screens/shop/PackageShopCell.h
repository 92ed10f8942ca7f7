#pragma once

#include <vector>

#include "data/tables/ShopTable.h"
#include "ui/widgets/layout/znVerticalAlignItem.h"

namespace torqlet {

class AlignTools;
class Grid;
class Label;
class PackageRewardObject;
class Sprite;
class znUIButton;

/// A package, what it holds and its price in the store. What the store has sold is granted and counted even when the
/// cell is gone by then.
class PackageShopCell : public znVerticalAlignItem {
  TQ_COMPONENT(PackageShopCell, znVerticalAlignItem);

 public:
  /// After a purchase, before it is granted.
  Action OnComplete;

  void Show(ShopTable::RowPtr row);
  void Refresh();
  void onClick();

 private:
  void ShowContents(const RewardPoolData& pool);
  void OnChangeLang() { Refresh(); }

  Ref<Label> m_nameLabel, m_descLabel, m_tagLabel;
  Ref<Sprite> m_imageSprite;
  Ref<znUIButton> m_button;
  Ref<SceneObject> m_renewalObject, m_tagObject;
  std::vector<Ref<PackageRewardObject>> m_rewardObjects;
  Ref<Grid> m_grid;
  Ref<AlignTools> TagAlignTools;
  ShopTable::RowPtr m_shopData;
};

}  // namespace torqlet
