/*
 * Declares a popup that sells a chosen count of one row, and the data that brings it the row.
 */
#pragma once

#include <cstdint>

#include "data/tables/ShopTable.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

class CountingButtonUI;
class Label;
class Sprite;
class znUIButton;

struct PurchasePopupData : PopupData {
  explicit PurchasePopupData(ShopTable::RowPtr row) : ShopData(std::move(row)) {}

  ShopTable::RowPtr ShopData;
};

/// Sells any number of team-badge boxes for diamonds, as one purchase.
class PurchasePopup : public PopupUI {
  TQ_COMPONENT(PurchasePopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  void onClick();
  // Reads m_shopData without a test, so its callers test it first.
  std::int64_t TotalPrice() const;
  void ShowTotalPrice();
  void SetLoopSound(bool playing);

  Ref<CountingButtonUI> m_countingUI;
  Ref<znUIButton> m_button;
  Ref<Label> m_nameLabel, m_descLabel;
  Ref<Sprite> m_iconSprite;
  // Null until SetPopupInfo has received a row; until then a click buys nothing.
  ShopTable::RowPtr m_shopData;
  // Whether the repeat sound is on; changed only by SetLoopSound.
  bool isPlayLoopSound = false;
};

}  // namespace torqlet
