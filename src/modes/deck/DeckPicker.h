#pragma once

#include <memory>
#include <span>
#include <vector>

#include "data/records/PvpDeck.h"
#include "framework/KWBehaviour.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

class SelectDeckCarCell;
class SelectMinicarInventoryCell;
class SelectMinicarLayer;
class TeamBuffUI;
class znToggleButtonsB;

/// The rules by which taps build a relay deck, for a `Host` that is a widget or a whole popup. A tapped car goes into
/// the selected slot and the selection moves on to the first empty one; a kind that is already in the deck is taken out
/// instead, so no kind stands in it twice. A subclass binds the four template fields, which the parts `<deck-slots>`
/// and
/// `<deck-inventory>` fill.
template <class Host>
class DeckPicker : public Host {
 public:
  /// A leg that has been emptied keeps its entry, without a car.
  const CarDeck& GetSelectDecks() const { return m_selectDeckCars; }
  int GetValidCount() const;
  const std::shared_ptr<torqlet::TeamBuff>& TeamBuff() const { return m_teamBuff; }

  void selectLayer(int index);
  void SelectDeckCell(SelectDeckCarCell& slot);
  void DeleteDeckCell(SelectDeckCarCell& slot);
  void SelectInventoryCell(SelectMinicarInventoryCell& cell);

 protected:
  /// Stores the leg's car, or none, and calls checkTeamBuff.
  virtual void SetDeck(int leg, const std::shared_ptr<Car>& car) = 0;
  /// May refuse a car of a kind that is not in the deck, and tell the player why.
  virtual bool Admit(const Car& /*car*/) { return true; }

  /// Starts with an empty deck, on the first slot and the first tab.
  void SetUpPicker();
  void ShowLaps(std::span<const int> laps);
  void checkTeamBuff();
  void updateTeamBuffUI();

  std::vector<Ref<SelectMinicarLayer>> m_layers;
  Ref<znToggleButtonsB> m_menu;
  std::vector<Ref<SelectDeckCarCell>> m_desckCells;
  Ref<TeamBuffUI> m_teamBuffUI;

  CarDeck m_selectDeckCars;

 private:
  Ref<SelectDeckCarCell> m_selectDeckCell;
  std::shared_ptr<torqlet::TeamBuff> m_teamBuff;
};

extern template class DeckPicker<KWBehaviour>;
extern template class DeckPicker<PopupUI>;

}  // namespace torqlet
