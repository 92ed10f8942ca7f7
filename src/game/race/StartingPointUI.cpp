/*
 * Draws the slot gauge of a start line and handles the cars that run over it. A car still marked
 * IsStart is merely told that it has started; any later crossing marks a driven lap and goes
 * through the skill rules of CrossStartLine. The finish line reads that mark before it pays.
 */
#include "game/race/StartingPointUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "game/race/CarObject.h"
#include "game/race/LineSkills.h"

namespace torqlet {
namespace {

constexpr float kCellPitch = 28;
/// From the middle of the top cell to the middle of the count.
constexpr float kCountClearance = 38.5f;
constexpr float kFramePadding = 14;

}  // namespace

TQ_BIND(StartingPointUI, m_cells, m_grid, m_frame, m_countTrans, m_countTextMesh, m_onFreeSprite, m_offFreeSprite,
        m_onPaySprite, m_offPaySprite);

void StartingPointUI::Show(int current, int free, int pay) {
  // Without cells there is no gauge, and the grid, frame and count used below may be missing.
  if (m_cells.empty()) return;
  const int total = free + pay;
  for (int i = 0; const auto& cell : m_cells) {
    const bool isTaken = i < current;
    cell->SetActive(i < total);
    // With 3 taken of 2 free and 2 paid slots, cells 0 and 1 show as free and taken, 2 as paid and
    // taken, 3 as paid and open; the rest are hidden.
    cell->SetImage(i < free ? (isTaken ? m_onFreeSprite : m_offFreeSprite)
                            : (isTaken ? m_onPaySprite : m_offPaySprite));
    ++i;
  }
  m_grid->Reposition();

  const float height = static_cast<float>(total) * kCellPitch;
  m_frame->SetSize({m_frame->Size().x, height + kFramePadding});
  // Four slots give a height of 112, so the top cell's middle lies 42 above the centre and the
  // count at 80.5.
  m_countTrans->position.y = (height - kCellPitch) / 2 + kCountClearance;
  m_countTextMesh->SetText(OutOf(current, total));
}

void StartingPointUI::HandleTriggerEnter(SceneObject& other) {
  auto* car = other.Get<CarObject>();
  if (!car) return;
  if (car->IsStart) {
    car->DidStart();
  } else {
    car->HasDrivenLap = true;
    CrossStartLine(*car, Object().WorldPosition());
  }
}

}  // namespace torqlet
