#pragma once

#include "data/Types.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Skeleton;

/// The base of the upgrade screen's rows. The list recycles them, so showing one sets all that an earlier item may
/// have left behind. No row takes a payment for a level that cannot be reached.
class UpgradeCell : public KWBehaviour {
  TQ_COMPONENT(UpgradeCell, KWBehaviour);

 public:
  virtual void Refresh() = 0;

 protected:
  /// Also ends an effect that the previous item had started.
  void SetEffectDepth(int depth);
  /// Shows and sounds that the level has risen.
  void Celebrate();
  /// Offers the shop, and refreshes the row when that closes.
  void OfferShop(WealthType lacking);

  Ref<Label> m_nameLabel, m_levelLabel;

 private:
  Ref<Skeleton> m_effectSkeleton;
};

}  // namespace torqlet
