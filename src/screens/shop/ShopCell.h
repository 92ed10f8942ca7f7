#pragma once

#include "data/tables/ShopTable.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Sprite;
class znUIButton;

/// A row of the shop with its picture, its English name, its description and a price button. The template may leave out
/// the picture and the texts.
class ShopCell : public KWBehaviour {
  TQ_COMPONENT(ShopCell, KWBehaviour);

 public:
  virtual void Show(ShopTable::RowPtr row);
  virtual void Refresh() {}
  virtual void onClick() {}
  /// The row of the shop's table that it shows.
  const ShopTable::RowPtr& Row() const { return m_data; }

 protected:
  Ref<Sprite> m_iconSprite;
  Ref<Label> m_nameLabel, m_descLabel;
  Ref<znUIButton> m_button;
  ShopTable::RowPtr m_data;

 private:
  void OnChangeLang() { Show(m_data); }
};

}  // namespace torqlet
