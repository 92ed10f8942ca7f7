/*
 * Keeps the strip of boosts in step with the user's state. Refresh redraws everything: it sets the
 * two timed cells, returns the team cells to their pool and takes one for each active team buff.
 * Messages about changed boosts or effects trigger it, as does Init. Sliding the strip in and out
 * is separate and touches no cell.
 */
#include "game/widgets/BuffThumbnailUI.h"

#include "data/records/TeamBuff.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Grid.h"
#include "game/widgets/BuffThumbnailCell.h"
#include "player/garage/TeamBuffManager.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_DESCRIBE(BuffThumbnailUI, type) {
  TQ_RESCAN(TQ_BIND_EACH(BuffThumbnailUI, m_grid, m_itemObject, EmptyObject, m_goldBuffThumbnailCell,
                         m_speedUpThumbnailCell, m_goldBuffEffectObject, ArrowTrans, ContentTweenPosition,
                         onClickShowHide))
  for (const char* change : {"OnChangeEffectEnabled", "OnChangeDoubleGoldBuff", "OnChangeSpeedUp", "OnChangeBuffUI"}) {
    // Two of these messages are the ones a timed cell broadcasts when its timer finishes, so an
    // ended boost clears itself from the strip.
    type.Add<&BuffThumbnailUI::Refresh>(change);
  }
}

void BuffThumbnailUI::Refresh() {
  const bool isDoubleGold = TQUser::Instance().isDoubleGoldBuff();
  ShowDoubleGold(isDoubleGold);
  const bool isSpeedUp = TQUser::Instance().isSpeedUp();
  if (m_speedUpThumbnailCell) isSpeedUp ? m_speedUpThumbnailCell->Show() : m_speedUpThumbnailCell->Hide();

  // Frees the cells before they are handed out again; otherwise each refresh would add the same
  // buffs a second time.
  Clear();
  const auto teamBuffs = TeamBuffManager::Instance().GetActiveTeamBuffs();
  for (const auto& teamBuff : teamBuffs) ShowTeamBuff(teamBuff);
  if (m_grid) m_grid->Reposition();
  // ShowTeamBuff can only hide this object. It is settled here as well, so that it returns once no
  // boost of any kind is left.
  if (EmptyObject) EmptyObject->SetActive(!isDoubleGold && !isSpeedUp && teamBuffs.empty());
}

void BuffThumbnailUI::ShowDoubleGold(bool isRunning) {
  if (m_goldBuffThumbnailCell) {
    if (isRunning) {
      m_goldBuffThumbnailCell->Show();
    } else {
      m_goldBuffThumbnailCell->Hide();
    }
  }
  if (!m_goldBuffEffectObject) return;
  const bool isDecorated = isRunning && TQUser::Instance().EffectEnabled();
  // The active state is read before it is set below, so the sound plays when the decoration
  // appears and not at each refresh while it stays.
  if (isDecorated && !m_goldBuffEffectObject->IsActive()) PlayEffect("gold_double");
  m_goldBuffEffectObject->SetActive(isDecorated);
}

void BuffThumbnailUI::ShowTeamBuff(const std::shared_ptr<const TeamBuff>& teamBuff) {
  BuffThumbnailCell* cell = teamBuff ? getBuffCell() : nullptr;
  if (!cell) return;
  cell->Show(teamBuff);
  // m_grid needs no check, as getBuffCell makes cells only when there is a grid.
  m_grid->Reposition();
  if (EmptyObject) EmptyObject->SetActive(false);
}

void BuffThumbnailUI::Clear() {
  for (BuffThumbnailCell* cell : m_cells) cell->Hide();
}

// A returned cell stays free until its Show sets Status, so show it before asking for another, or
// the same one comes back.
BuffThumbnailCell* BuffThumbnailUI::getBuffCell() {
  for (BuffThumbnailCell* cell : m_cells) {
    if (cell->Status == CommonStatus::Cache) return cell;
  }
  if (!m_grid || !m_itemObject) return nullptr;
  // Cells are kept for reuse, not destroyed: after three buffs and then two, the third waits
  // hidden in m_cells.
  return m_cells.emplace_back(m_itemObject.Instantiate<BuffThumbnailCell>(m_grid->Object()));
}

void BuffThumbnailUI::onClickShowHide() {
  PlayClick();
  isShow = !isShow;
  // The arrow and isShow change even when there is no tween to move the strip.
  if (ArrowTrans) ArrowTrans->rotation = isShow ? 0 : 180;
  if (!ContentTweenPosition) return;
  if (isShow) {
    ContentTweenPosition->PlayForward();
  } else {
    ContentTweenPosition->PlayReverse();
  }
}

}  // namespace torqlet
