/*
 * Fills the popup from a leaderboard entry: rank, name and score go to the rank widget, the deck
 * to the car widgets.
 */
#include "modes/pvp/ranking/PvpUserInfoPopup.h"

#include "data/records/LeaderBoardRanking.h"
#include "engine/scene/Bind.h"
#include "game/widgets/CarUI.h"
#include "modes/pvp/ranking/PvpRankUI.h"

namespace torqlet {

TQ_BIND(PvpUserInfoPopup, m_rankUI, m_deckCarUIs);

void PvpUserInfoPopup::SetPopupInfo(const PopupInfo& info) {
  if (const auto data = info.Data<PvpUserInfoPopupData>(); data && data->PvpRank) {
    const LeaderBoardRanking& entry = *data->PvpRank;
    m_rankUI->Show(entry.Rank, entry.Nickname, data->ScoreText);
    m_rankUI->SetUnit(data->Unit);
    for (int leg = 0; leg < std::ssize(m_deckCarUIs); ++leg) {
      // A leg that the deck lacks is skipped before at() could fail on it, and its widget stays as
      // it was.
      if (entry.Decks.contains(leg)) m_deckCarUIs[leg]->Show(entry.Decks.at(leg));
    }
  }
  Base::SetPopupInfo(info);
}

}  // namespace torqlet
