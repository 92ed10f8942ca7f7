#pragma once

#include <vector>

#include "data/Types.h"
#include "engine/templates/Template.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

class FinishEffectObject;

/// Floats what a lap has paid above the finish line, from a pool that grows on demand.
class FinishEffectManager : public UI_Singleton<FinishEffectManager> {
  TQ_COMPONENT(FinishEffectManager, UI_Singleton<FinishEffectManager>);

 public:
  /// `id` is the team of a badge.
  void Show(WealthType kind, int id, int v, int additional, Vec2 point, float delay);

 private:
  FinishEffectObject& Take();

  Template m_template;
  std::vector<Ref<FinishEffectObject>> m_objects;
};

}  // namespace torqlet
