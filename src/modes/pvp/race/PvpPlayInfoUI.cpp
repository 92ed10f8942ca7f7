/*
 * Fills and marks one side's panel, with cards and racers indexed by leg. Set supplies the deck,
 * and the cards then serve as the source for CarOfLeg. During a race SetSelectIndex and SetScale
 * change the marks, and Show clears them again through Reset before the panel appears.
 */
#include "modes/pvp/race/PvpPlayInfoUI.h"

#include "data/records/Car.h"
#include "data/records/TeamBuff.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/BuffThumbnailCell.h"
#include "game/widgets/CarUI.h"

namespace torqlet {

TQ_BIND(PvpPlayInfoUI, m_carList, m_racerSprites, m_trophyValueLabel, m_nicknameLabel, m_lapLabel, m_tweener,
        m_buffCell, m_rank1stObject, m_rank2ndObject);

void PvpPlayInfoUI::Set(const CarDeck& deck, std::string_view nickname, int trophy) {
  // The number of cards bound in the scene sets the count, so the deck must hold a car for each of
  // them.
  for (int leg = 0; leg < std::ssize(m_carList); ++leg) m_carList[leg]->Show(deck.at(leg));
  for (int leg = 0; leg < std::ssize(m_racerSprites); ++leg) {
    const auto racer = CharacterTable::GetData(deck.at(leg)->Data->CharacterID);
    // A car whose character is not in the table gets no racer picture.
    m_racerSprites[leg]->SetActive(racer != nullptr);
    if (racer) m_racerSprites[leg]->SetImage(Format("skill_cha_{0}", racer->id));
  }
  m_nicknameLabel->SetText(std::string(nickname));
  m_trophyValueLabel->SetText(Amount(trophy));
}

const CarData& PvpPlayInfoUI::CarOfLeg(int leg) const {
  // Throws for a leg without a card, and that includes the -1 that SetSelectIndex accepts.
  return *m_carList.at(leg)->Car()->Data;
}

void PvpPlayInfoUI::SetTeamBuff(const std::shared_ptr<TeamBuff>& buff) {
  m_buffCell->Show(buff);
}

void PvpPlayInfoUI::SetLap(int laps) {
  m_lapLabel->SetText(LangPack::Format("PvpLapCount", laps, Config::CONST_MAX_PVP_TOTAL_GOAL));
}

void PvpPlayInfoUI::SetSelectIndex(int leg) {
  for (int card = 0; card < std::ssize(m_carList); ++card) {
    // For leg 1, card 0 is marked as done, card 1 is selected and card 2 is plain. Leg -1 matches
    // no card, which clears all the marks.
    m_carList[card]->SetVisibleExtraObject(card < leg);
    card == leg ? m_carList[card]->Select() : m_carList[card]->Unselect();
  }
}

void PvpPlayInfoUI::SetScale(bool leading) {
  Object().SetScale(leading ? WINNER_SCALE : NORMAL_SCALE);
  m_rank1stObject->SetActive(leading);
  m_rank2ndObject->SetActive(!leading);
}

void PvpPlayInfoUI::Show() {
  // Comes first so that the scale, rank and card marks of an earlier race are not seen.
  Reset();
  SetActive(true);
  m_tweener->Restart();
}

void PvpPlayInfoUI::Reset() {
  Object().SetScale(NORMAL_SCALE);
  m_rank1stObject->SetActive(false);
  m_rank2ndObject->SetActive(false);
  SetSelectIndex(-1);
}

}  // namespace torqlet
