#pragma once

#include <string>
#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Grid;
class Label;
class Sprite;

/// A track's start line. In the main scene it carries the gauge of the track's slots.
class StartingPointUI : public KWBehaviour {
  TQ_COMPONENT(StartingPointUI, KWBehaviour);

 public:
  /// Shows the free slots and then the paid ones, of which the first `current` are taken.
  void Show(int current, int free, int pay);

 protected:
  void HandleTriggerEnter(SceneObject& other) override;

 private:
  /// A line without a gauge has none of these.
  std::vector<Ref<Sprite>> m_cells;
  Ref<Grid> m_grid;
  Ref<Sprite> m_frame;
  Ref<SceneObject> m_countTrans;
  Ref<Label> m_countTextMesh;
  std::string m_onFreeSprite, m_offFreeSprite, m_onPaySprite, m_offPaySprite;
};

}  // namespace torqlet
