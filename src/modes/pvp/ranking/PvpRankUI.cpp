/*
 * Writes a rank, a name and a score into one row, and chooses the medal by rank. The medal drawing
 * is a free function so that other widgets can share it. Trophies given as a number are formatted
 * first and then take the same path as a ready-made score.
 */
#include "modes/pvp/ranking/PvpRankUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {

void DrawRankMedal(Sprite& sprite, int rank) {
  // Ranks 0 to 3 have a picture; 4 and above, or a negative rank, hide the sprite.
  const bool hasMedal = rank >= 0 && rank <= kLastMedalRank;
  sprite.SetActive(hasMedal);
  if (hasMedal) sprite.SetImage(Format("icon_pvp_ranking_{0}", rank));
}

TQ_BIND(PvpRankUI, m_iconSprite, m_unitSprite, m_valueLabel, m_nickNameLabel, m_trophyLabel, m_alignTools);

const std::string& PvpRankUI::Unit() const {
  return m_unitSprite->Image();
}

void PvpRankUI::SetUnit(std::string_view image) {
  m_unitSprite->SetImage(image);
}

void PvpRankUI::Show(int rank, const std::string& nickname, int trophy) {
  Show(rank, nickname, Amount(trophy));
}

void PvpRankUI::Show(int rank, const std::string& nickname, const std::string& score) {
  SetActive(true);
  DrawRankMedal(*m_iconSprite, rank);
  m_valueLabel->SetText(rank == 0 ? LangPack::Get("NumberNone") : Amount(rank));
  // Must follow the new rank text, whose width can change.
  m_alignTools->SetAllign();
  m_nickNameLabel->SetText(nickname);
  m_trophyLabel->SetText(score);
}

}  // namespace torqlet
