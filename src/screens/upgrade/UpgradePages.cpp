/*
 * Fills the upgrade pages: each Init sets up the base, stores its rows in m_data and hands that
 * member to List.
 */
#include "screens/upgrade/UpgradePages.h"

#include <algorithm>

#include "engine/scene/Bind.h"
#include "player/garage/BuffManager.h"
#include "screens/upgrade/OtherUpgradeCell.h"
#include "screens/upgrade/PartsUpagrdeCell.h"
#include "screens/upgrade/RacerUprageCell.h"
#include "screens/upgrade/TeamUpgradeCell.h"

namespace torqlet {

TQ_BIND(RacerUpgradeLayer);
TQ_BIND(TeamUpgradeLayer);
TQ_BIND(PartsUpgradeLayer);
TQ_BIND(OtherUpgradeLayer);

void RacerUpgradeLayer::Init(int depth) {
  Base::Init(depth);
  // Must be a member, since the callbacks made by List hold a reference to it and read it whenever
  // a row is shown.
  m_data = CharacterTable::Datas();
  List<RacerUprageCell>(m_data);
}

void TeamUpgradeLayer::Init(int depth) {
  Base::Init(depth);
  m_data = TeamTable::GetUpgradeDatas();
  List<TeamUpgradeCell>(m_data);
}

void PartsUpgradeLayer::Init(int depth) {
  Base::Init(depth);
  m_data = BuffManager::Instance().GetBuffList(UpgradeTab::Parts);
  // Stable, so parts with an equal Index keep the order in which GetBuffList gave them.
  std::ranges::stable_sort(m_data, {}, [](const auto& buff) { return buff->Data->Index; });
  List<PartsUpagrdeCell>(m_data);
}

void OtherUpgradeLayer::Init(int depth) {
  Base::Init(depth);
  m_data = BuffManager::Instance().GetBuffList(UpgradeTab::Other);
  List<OtherUpgradeCell>(m_data);
}

}  // namespace torqlet
