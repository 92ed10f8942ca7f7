#pragma once

#include <functional>

#include "modes/deck/DeckPicker.h"

namespace torqlet {

/// The deck picker as a widget for a popup to embed; it sets itself up when it starts. In the PvP scene it also refuses
/// a second car of one racer.
class SelectMinicarUI : public DeckPicker<KWBehaviour> {
  TQ_COMPONENT(SelectMinicarUI, DeckPicker<KWBehaviour>);

 public:
  /// Either car may be none.
  std::function<void(int leg, const std::shared_ptr<Car>& car, const std::shared_ptr<Car>& previous)> OnChangeDeckCar;

  void Init(std::span<const int> laps) { ShowLaps(laps); }
  void SetDeck(int leg, const std::shared_ptr<Car>& car) override;
  /// That racer's cells on the tab of that index.
  std::vector<SelectMinicarInventoryCell*> GetInventoryCells(int tab, int characterID) const;

 protected:
  void HandleStart() override;
  bool Admit(const Car& car) override;
};

}  // namespace torqlet
