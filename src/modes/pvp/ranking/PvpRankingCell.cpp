#include "modes/pvp/ranking/PvpRankingCell.h"

#include "data/records/LeaderBoardRanking.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "modes/pvp/ranking/PvpRankUI.h"
#include "modes/pvp/ranking/PvpUserInfoPopup.h"
#include "net/TQWWW.h"

namespace torqlet {
namespace {

void ShowUserInfo(const std::shared_ptr<LeaderBoardRanking>& entry) {
  PopupUI::ShowPopup(PopupType::PvpUserInfoPopup, std::make_shared<PvpUserInfoPopupData>(entry));
}

}  // namespace

TQ_BIND(PvpRankingCell, m_bgSprite, m_rankUI, onClick);

void PvpRankingCell::Show(int index, std::shared_ptr<LeaderBoardRanking> entry) {
  SetActive(true);
  m_pvpRank = std::move(entry);
  m_bgSprite->SetActive(index % 2 == 0);
  m_pvpRank ? m_rankUI->Show(m_pvpRank->Rank, m_pvpRank->Nickname, m_pvpRank->Score()) : m_rankUI->Hide();
}

void PvpRankingCell::Show(bool isBackgroundVisible, int rank, const std::string& nickname, int score) {
  SetActive(true);
  m_pvpRank = nullptr;
  m_bgSprite->SetActive(isBackgroundVisible);
  m_rankUI->Show(rank, nickname, score);
}

void PvpRankingCell::onClick() {
  if (!m_pvpRank) return;
  if (!m_pvpRank->Decks.empty()) return ShowUserInfo(m_pvpRank);

  const auto onReply = [entry = m_pvpRank](bool, const JSONObject& reply) {
    const auto result = TQWWW::ResultOf(reply);
    if (!result || !result->Has("pvpInfo")) return;
    entry->SetDecks(result->GetString("pvpInfo"));
    ShowUserInfo(entry);
  };
  TQWWW::instance().Send(Config::URL_GET_PVPINFO, {{"uid", m_pvpRank->userId}}, Guard(onReply));
}

}  // namespace torqlet
