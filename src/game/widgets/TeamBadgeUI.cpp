/*
 * Shows team badge balances, for a row of teams or for a single one. Each widget connects to the
 * wallet's badge signal when enabled, draws the current balances at once, and disconnects when
 * disabled. The signal carries a team number, which ShowTeam uses to pick or ignore the change.
 */
#include "game/widgets/TeamBadgeUI.h"

#include "data/records/Wealth.h"
#include "engine/scene/Bind.h"
#include "ui/widgets/text/znLabelRollingB.h"

namespace torqlet {
namespace {

void ShowBadges(znLabelRollingB& counter, int teamID) {
  constexpr double kTooManyDigits = 1e6;
  // Set before Show, so that the limit already holds for the balance about to be drawn.
  counter.shortFrom = kTooManyDigits;
  counter.Show(Wealth::Instance().GetTeamBadge(teamID));
}

}  // namespace

TQ_BIND(TeamBadgeUI, m_labels);

void TeamBadgeUI::HandleEnabled() {
  Wealth::Instance().OnChangeTeamBadge.Connect(*this, [this](int teamID) { ShowTeam(teamID); });
  // Draws every counter once, since balances may have changed while nothing was connected.
  for (int teamID = 1; teamID <= std::ssize(m_labels); ++teamID) ShowTeam(teamID);
}

void TeamBadgeUI::HandleDisabled() {
  Wealth::Instance().OnChangeTeamBadge.Disconnect(*this);
}

void TeamBadgeUI::ShowTeam(int teamID) {
  // Teams count from 1 and the list from 0; a change for a team without a label is passed over.
  if (teamID < 1 || teamID > std::ssize(m_labels)) return;
  ShowBadges(*m_labels[teamID - 1], teamID);
}

TQ_BIND(SingleTeamBadgeUI, m_label, TeamID);

void SingleTeamBadgeUI::HandleEnabled() {
  Wealth::Instance().OnChangeTeamBadge.Connect(*this, [this](int teamID) { ShowTeam(teamID); });
  ShowTeam(TeamID);
}

void SingleTeamBadgeUI::HandleDisabled() {
  Wealth::Instance().OnChangeTeamBadge.Disconnect(*this);
}

void SingleTeamBadgeUI::ShowTeam(int teamID) {
  // Changes of other teams arrive here too and are ignored.
  if (m_label && teamID == TeamID) ShowBadges(*m_label, teamID);
}

}  // namespace torqlet
