/*
 * Keeps three things in step while the player taps: the slots of the deck, the marks on the
 * inventory cells and the stored deck with its team buff. SetUpPicker wires both kinds of cell to
 * SelectDeckCell, DeleteDeckCell and SelectInventoryCell. Each change to the deck goes through the
 * subclass's SetDeck, which has to call checkTeamBuff so that the buff on screen follows.
 */
#include "modes/deck/DeckPicker.h"

#include <algorithm>

#include "game/widgets/TeamBuffUI.h"
#include "modes/deck/Deck.h"
#include "modes/deck/SelectDeckCarCell.h"
#include "modes/deck/SelectMinicarLayer.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"

namespace torqlet {

template <class Host>
void DeckPicker<Host>::SetUpPicker() {
  for (const auto& slot : m_desckCells) {
    slot->Init([this](auto& tapped) { SelectDeckCell(tapped); }, [this](auto& tapped) { DeleteDeckCell(tapped); });
  }
  // Needs at least one slot to be bound, since front() of an empty vector is undefined.
  SelectDeckCell(*m_desckCells.front());
  m_selectDeckCars.clear();
  checkTeamBuff();

  m_menu->SetSelectIndex(0);
  m_menu->OnChange.Connect(*this, [this](int index) {
    PlayClick();
    selectLayer(index);
  });
  // The layers are filled before the first is shown, because showing one decides from its car list
  // whether to display the empty notice.
  for (const auto& layer : m_layers) layer->Init([this](auto& cell) { SelectInventoryCell(cell); });
  selectLayer(0);
}

template <class Host>
void DeckPicker<Host>::ShowLaps(std::span<const int> laps) {
  // Stops at the shorter of the two lists, so surplus laps or slots are left alone.
  for (std::size_t leg = 0; leg < std::min(laps.size(), m_desckCells.size()); ++leg) m_desckCells[leg]->Show(laps[leg]);
}

template <class Host>
int DeckPicker<Host>::GetValidCount() const {
  // The size of the map would count emptied legs too: with cars on legs 0 and 2 and an emptied leg
  // 1 it is 3, while this gives 2.
  return static_cast<int>(
      std::ranges::count_if(m_selectDeckCars, [](const auto& leg) { return leg.second != nullptr; }));
}

template <class Host>
void DeckPicker<Host>::selectLayer(int index) {
  for (int i = 0; const auto& layer : m_layers) {
    if (i++ == index) {
      layer->Show();
    } else {
      layer->Hide();
    }
  }
}

template <class Host>
void DeckPicker<Host>::SelectDeckCell(SelectDeckCarCell& slot) {
  if (m_selectDeckCell.Get() == &slot) return;
  if (m_selectDeckCell) m_selectDeckCell->Unselect();
  m_selectDeckCell = slot;
  slot.Select();
}

template <class Host>
void DeckPicker<Host>::DeleteDeckCell(SelectDeckCarCell& slot) {
  // Clear does not forget the inventory cell, so this call has to; otherwise the slot would still
  // look filled to the search for an empty one.
  slot.UnselectInventoryCell();
  SetDeck(slot.Index, nullptr);
  slot.Clear();
}

template <class Host>
void DeckPicker<Host>::SelectInventoryCell(SelectMinicarInventoryCell& cell) {
  const std::shared_ptr<Car> car = cell.Car();
  if (!car) return;

  // Compares the kind, not the object, so a different car of the same kind also counts as already
  // chosen.
  const auto holder = std::ranges::find_if(
      m_desckCells, [&](const auto& slot) { return slot->Car() && slot->Car()->Data->id == car->Data->id; });
  if (holder != m_desckCells.end()) {
    cell.Unselect();
    DeleteDeckCell(**holder);
    // The freed slot becomes the selected one, and the next pick fills it.
    SelectDeckCell(**holder);
    return;
  }
  if (!m_selectDeckCell || !Admit(*car)) return;

  // The car being replaced loses its mark here, while the slot still knows which cell it came
  // from.
  m_selectDeckCell->UnselectInventoryCell();
  m_selectDeckCell->SetTimeAttackStartInventoryCell(&cell);
  SetDeck(m_selectDeckCell->Index, car);
  cell.Select();
  // With slots 0 and 2 filled the selection goes to slot 1. With none empty it stays, and the next
  // new kind replaces the car just placed.
  const auto empty = std::ranges::find_if(m_desckCells, [](const auto& slot) { return !slot->SelectInventoryCell(); });
  if (empty != m_desckCells.end()) SelectDeckCell(**empty);
}

template <class Host>
void DeckPicker<Host>::checkTeamBuff() {
  m_teamBuff = TQUtil::CreateTeamBuf(m_selectDeckCars, true);
  updateTeamBuffUI();
}

template <class Host>
void DeckPicker<Host>::updateTeamBuffUI() {
  m_teamBuffUI->Show(m_teamBuff);
}

// The template's bodies are in this .cpp, so a further Host needs a line here and an extern one in
// the header.
template class DeckPicker<KWBehaviour>;
template class DeckPicker<PopupUI>;

}  // namespace torqlet
