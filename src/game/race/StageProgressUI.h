#pragma once

#include <string_view>
#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Grid;
class Sprite;

/// A row of flags, one for each stage, with a marker on the current one.
class StageProgressUI : public KWBehaviour {
  TQ_COMPONENT(StageProgressUI, KWBehaviour);

 public:
  static constexpr std::string_view ON_FILE_NAME = "time_attack_flag_on";
  static constexpr std::string_view OFF_FILE_NAME = "time_attack_flag_off";

  /// Lights the flags before stage `index`, which counts from 1.
  void Show(int index);

 private:
  std::vector<Ref<Sprite>> m_iconSprites;
  Ref<SceneObject> m_pivotTrans;
  /// Optional: lays the flags out before the marker looks for its place.
  Ref<Grid> m_grid;
};

}  // namespace torqlet
