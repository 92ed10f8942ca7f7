/*
 * Stores the picked cars for an embedding popup and tells it of each change through
 * OnChangeDeckCar. The rest of the picking is inherited; only the storing and the PvP rule on
 * racers are decided here.
 */
#include "modes/deck/SelectMinicarUI.h"

#include <algorithm>

#include "engine/scene/Bind.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/BuffThumbnailUI.h"
#include "game/widgets/TeamBuffUI.h"
#include "modes/deck/SelectDeckCarCell.h"
#include "modes/deck/SelectMinicarLayer.h"
#include "player/user/TQUser.h"
#include "ui/AlertManager.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"

namespace torqlet {
namespace {

bool IsInPvp() {
  return TQUser::Instance().Scene == Scene::Pvp;
}

}  // namespace

TQ_BIND(SelectMinicarUI, m_layers, m_menu, m_desckCells, m_teamBuffUI);

void SelectMinicarUI::HandleStart() {
  SetUpPicker();
  if (auto* strip = BuffThumbnailUI::Find(); strip && !IsInPvp()) strip->Clear();
}

void SelectMinicarUI::SetDeck(int leg, const std::shared_ptr<Car>& car) {
  // Leaves an existing entry as it is, so the previous car can still be reported. When leg 1 goes
  // from A to B, the callback gets B and A, and only then is B stored. For a new leg the entry
  // already holds the new car, hence the null.
  const auto [entry, isNew] = m_selectDeckCars.try_emplace(leg, car);
  if (OnChangeDeckCar) OnChangeDeckCar(leg, car, isNew ? nullptr : entry->second);
  entry->second = car;
  checkTeamBuff();
}

bool SelectMinicarUI::Admit(const Car& car) {
  const auto hasSameRacer = [&](const auto& leg) {
    return leg.second && leg.second->Data->CharacterID == car.Data->CharacterID;
  };
  // The selected leg counts too: a second car of its racer is refused even as a replacement, until
  // that leg is emptied.
  if (!IsInPvp() || std::ranges::none_of(m_selectDeckCars, hasSameRacer)) return true;

  std::string rule = LangPack::Get("PvpStartPopupSelectMinicarDesc");
  // The text is shown without its asterisks.
  std::erase(rule, '*');
  AlertManager::Show(AlertType::Warning, rule);
  return false;
}

std::vector<SelectMinicarInventoryCell*> SelectMinicarUI::GetInventoryCells(int tab, int characterID) const {
  if (tab < 0 || tab >= std::ssize(m_layers)) return {};
  return m_layers[tab]->GetCells(characterID);
}

}  // namespace torqlet
