/*
 * Shows a board row and opens the player's details on a tap. The row shares its entry with the
 * caller, so decks fetched by a tap are stored in the entry itself and serve later taps. The
 * score's format and unit picture go along to the popup, so the score reads there as it does on
 * the board.
 */
#include "modes/pvp/ranking/PvpRankingCell.h"

#include "data/records/LeaderBoardRanking.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "modes/pvp/ranking/PvpRankUI.h"
#include "modes/pvp/ranking/PvpUserInfoPopup.h"
#include "net/TQWWW.h"

namespace torqlet {
namespace {

void ShowUserInfo(const std::shared_ptr<LeaderBoardRanking>& entry, const ScoreText& scoreText, std::string unit) {
  PopupUI::ShowPopup(PopupType::PvpUserInfoPopup,
                     std::make_shared<PvpUserInfoPopupData>(entry, scoreText(entry->Score()), std::move(unit)));
}

}  // namespace

std::string ScoreAsAmount(int score) {
  return Amount(score);
}

TQ_BIND(PvpRankingCell, m_bgSprite, m_rankUI, onClick);

void PvpRankingCell::Show(int index, std::shared_ptr<LeaderBoardRanking> entry, ScoreText scoreText) {
  SetActive(true);
  m_pvpRank = std::move(entry);
  m_scoreText = std::move(scoreText);
  // Rows with an even index have the background, even when they are blank.
  m_bgSprite->SetActive(index % 2 == 0);
  m_pvpRank ? m_rankUI->Show(m_pvpRank->Rank, m_pvpRank->Nickname, m_scoreText(m_pvpRank->Score())) : m_rankUI->Hide();
}

void PvpRankingCell::Show(bool isBackgroundVisible, int rank, const std::string& nickname, const std::string& score) {
  SetActive(true);
  // Drops the entry of an earlier use, or a tap would still open that player.
  m_pvpRank = nullptr;
  m_bgSprite->SetActive(isBackgroundVisible);
  m_rankUI->Show(rank, nickname, score);
}

void PvpRankingCell::onClick() {
  if (!m_pvpRank) return;
  // The player's score on the board that lists them, under its own picture.
  if (!m_pvpRank->Decks.empty()) return ShowUserInfo(m_pvpRank, m_scoreText, m_rankUI->Unit());

  // The entry, format and unit are captured by value, because the row may be showing another
  // player by the time the reply comes.
  const auto onReply = [entry = m_pvpRank, scoreText = m_scoreText, unit = m_rankUI->Unit()](bool,
                                                                                             const JSONObject& reply) {
    const auto result = TQWWW::ResultOf(reply);
    // Nothing is stored or opened on such a reply, so the next tap asks again.
    if (!result || !result->Has("pvpInfo")) return;
    entry->SetDecks(result->GetString("pvpInfo"));
    ShowUserInfo(entry, scoreText, unit);
  };
  TQWWW::instance().Send(Config::URL_GET_PVPINFO, {{"uid", m_pvpRank->userId}}, Guard(onReply));
}

}  // namespace torqlet
