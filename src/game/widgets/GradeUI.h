#pragma once

#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Grid;

/// A car's row of stars.
class GradeUI : public KWBehaviour {
  TQ_COMPONENT(GradeUI, KWBehaviour);

 public:
  void Show(int count);
  void Hide() { SetActive(false); }

 private:
  std::vector<Ref<SceneObject>> m_starts;
  /// Optional: closes the row up around the stars that show.
  Ref<Grid> m_grid;
};

}  // namespace torqlet
