#pragma once

#include "data/Types.h"
#include "screens/shop/ShopCell.h"

namespace torqlet {

class TimerUI;

/// A row that costs gold, diamonds or a video. It counts against its limit once it is paid, and a video that was
/// watched is rewarded even when the cell is gone by then.
class OtherShopCell : public ShopCell {
  TQ_COMPONENT(OtherShopCell, ShopCell);

 public:
  void Show(ShopTable::RowPtr row) override;
  void Refresh() override;
  void onClick() override;

 protected:
  void HandleStart() override;

 private:
  bool IsCoolingDown() const;
  void WatchVideo();
  void OpenBadgeBoxPopup();
  /// False after telling the player what is short.
  bool BuyWith(WealthType currency);

  Ref<TimerUI> m_timerUI;
  Ref<Label> LimitLabel;
  /// Gives way to the countdown while a video row cools down.
  Ref<SceneObject> PriceObjcet;
};

}  // namespace torqlet
