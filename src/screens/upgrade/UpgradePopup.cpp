/*
 * Sets up all the pages at once when the popup opens, then shows one at a time as the tabs change.
 */
#include "screens/upgrade/UpgradePopup.h"

#include "engine/scene/Bind.h"
#include "game/widgets/TeamBadgeUI.h"
#include "screens/upgrade/UpgradeLayer.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"

namespace torqlet {
namespace {

/// The first pages, of racers and teams, are those paid in badges.
constexpr int kPagesWithBadges = 2;
// Offsets from LowDepth: at 10, decorations sort at 11, lists at 12 and row effects at 13.
constexpr int kDecorationOrder = 1, kListOrder = 2, kEffectOrder = 3;

}  // namespace

TQ_BIND(UpgradePopup, m_layers, m_menu, m_teamBadgeUI, m_decoSkeletons, m_scrollviews);

void UpgradePopup::SetPopupInfo(const PopupInfo& info) {
  for (const auto& decoration : m_decoSkeletons) decoration->sortingOrder = LowDepth + kDecorationOrder;
  for (const auto& list : m_scrollviews) list->sortingOrder = LowDepth + kListOrder;
  m_menu->SetSelectIndex(0);
  // Connected after the first index is set, so opening the popup does not run ShowPage and its
  // click.
  m_menu->OnChange.Connect(*this, [this](int index) { ShowPage(index); });
  for (const auto& page : m_layers) page->Init(LowDepth + kEffectOrder);
  PlayEffect("title_upgrade");
  Base::SetPopupInfo(info);
}

void UpgradePopup::HandleOrdersMoved() {
  for (const auto& page : m_layers) page->SetDepth(LowDepth + kEffectOrder);
}

void UpgradePopup::ShowPage(int index) {
  PlayClick();
  for (int i = 0; const auto& page : m_layers) page->SetVisible(i++ == index);
  // Tabs 0 and 1 show the badge count, tabs 2 and 3 do not.
  m_teamBadgeUI->SetActive(index < kPagesWithBadges);
}

}  // namespace torqlet
