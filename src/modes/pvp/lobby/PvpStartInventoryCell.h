#pragma once

#include "modes/deck/SelectMinicarInventoryCell.h"

namespace torqlet {

/// A car of the PvP picker. It is covered while another car of its racer is in the deck.
class PvpStartInventoryCell : public SelectMinicarInventoryCell {
  TQ_COMPONENT(PvpStartInventoryCell, SelectMinicarInventoryCell);

 public:
  void SetCoverVisible(bool visible) { m_coverObject->SetActive(visible); }

 private:
  Ref<SceneObject> m_coverObject;
};

}  // namespace torqlet
