#pragma once

#include <memory>
#include <vector>

#include "engine/templates/Template.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

class BuffThumbnailCell;
class GoldBuffThumbnailCell;
class Grid;
class TeamBuff;
class Tween;

/// The sliding strip of the boosts in force: Speed Up, double gold, and a cell for each team buff. Every part may be
/// left out.
class BuffThumbnailUI : public UI_Singleton<BuffThumbnailUI> {
  TQ_COMPONENT(BuffThumbnailUI, UI_Singleton<BuffThumbnailUI>);

 public:
  void Init() { Refresh(); }
  /// Shows Speed Up, double gold and the team buffs of the main track.
  void Refresh() override;

  /// Adds a cell for a deck's buff, if there is one.
  void ShowTeamBuff(const std::shared_ptr<const TeamBuff>& teamBuff);
  /// Removes the team buffs.
  void Clear();

  void onClickShowHide();

 private:
  BuffThumbnailCell* getBuffCell();
  void ShowDoubleGold(bool isRunning);

  Ref<Grid> m_grid;
  Template m_itemObject;
  Ref<SceneObject> EmptyObject;
  Ref<GoldBuffThumbnailCell> m_goldBuffThumbnailCell, m_speedUpThumbnailCell;
  Ref<SceneObject> m_goldBuffEffectObject;
  Ref<SceneObject> ArrowTrans;
  Ref<Tween> ContentTweenPosition;

  std::vector<Ref<BuffThumbnailCell>> m_cells;
  /// The strip is slid out.
  bool isShow = false;
};

}  // namespace torqlet
