#pragma once

#include <memory>

#include "framework/KWBehaviour.h"
#include "game/CommonStatus.h"

namespace torqlet {

class Label;
class Sprite;
class TeamBuff;
class TimerUI;

/// One team buff in force: its icon and its bonus. A tap explains team buffs.
class BuffThumbnailCell : public KWBehaviour {
  TQ_COMPONENT(BuffThumbnailCell, KWBehaviour);

 public:
  CommonStatus Status = CommonStatus::Cache;

  virtual void Show();
  virtual void Hide();
  /// With none, hides the cell.
  void Show(const std::shared_ptr<const TeamBuff>& teamBuff);
  void onClick();

 private:
  Ref<Sprite> m_iconSprite;
  Ref<Label> m_valueLabel;
};

/// The cell of a timed boost: double gold, or the Speed Up when `isSpeedUp` is set. It counts the boost down and
/// announces its end.
class GoldBuffThumbnailCell : public BuffThumbnailCell {
  TQ_COMPONENT(GoldBuffThumbnailCell, BuffThumbnailCell);

 public:
  void Show() override;
  void Refresh();

 protected:
  void HandleStart() override;

 private:
  Ref<TimerUI> m_timerUI;
  bool isSpeedUp = false;
};

}  // namespace torqlet
