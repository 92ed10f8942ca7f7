#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class AlignItem;

/// Packs its visible members into a row, a column (the first lowest) or both, so that texts of changing length stay
/// aligned. The members are its children, unless the template lists `AlignItems`. It lays them out whenever it is
/// shown, and when the language changes. `<object component="AlignTools" defaultAlign="Center" margin="6">`
class AlignTools : public KWBehaviour {
  TQ_COMPONENT(AlignTools, KWBehaviour);

 public:
  /// Whether the row starts at the origin, ends there, or is centred on it.
  TQ_NESTED_ENUM(Align, Left, Right, Center);

  Align defaultAlign = Align::Left;
  float margin = 30;
  bool alignHorizontal = true;
  bool alignVerticle = false;

  /// Takes effect at the end of this step, once for all requests in it; nothing happens to a hidden group.
  void SetAllign() { SetAllign(defaultAlign); }
  void SetAllign(Align type) { SetAllign(type, margin); }
  void SetAllign(Align type, float interval, bool isUniform = false);

 protected:
  void HandleEnabled() override { SetAllign(); }

 private:
  void OnChangeLang() { SetAllign(); }
  Routine LayOutAtEndOfFrame(Align type, float interval);
  std::vector<SceneObject*> ActiveMembers();

  std::vector<Ref<AlignItem>> AlignItems;
};

}  // namespace torqlet
