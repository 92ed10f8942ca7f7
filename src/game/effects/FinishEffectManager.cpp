/*
 * Shows delayed amounts through pooled objects, which count as free again once their status
 * returns to Cache.
 */
#include "game/effects/FinishEffectManager.h"

#include "engine/scene/Bind.h"
#include "game/Pool.h"
#include "game/effects/FinishEffectObject.h"

namespace torqlet {

TQ_BIND(FinishEffectManager, m_template);

void FinishEffectManager::Show(WealthType kind, int id, int v, int additional, Vec2 point, float delay) {
  // The object is taken when the delay has passed, so a waiting amount holds none. The arguments
  // are copied because they outlive this call.
  Invoke(delay, [=, this] { Take().Show(kind, id, v, additional, point); });
}

FinishEffectObject& FinishEffectManager::Take() {
  return TakeFromPool(m_objects, m_template, Object(),
                      [](const FinishEffectObject& amount) { return amount.status == CommonStatus::Cache; });
}

}  // namespace torqlet
