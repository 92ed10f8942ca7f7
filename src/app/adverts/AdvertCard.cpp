/*
 * Fills a card with one team's colour, texts and racers, then counts its seconds down step by step
 * and ends as completed when they run out.
 */
#include "app/adverts/AdvertCard.h"

#include <cmath>

#include "data/tables/CharacterTable.h"
#include "data/tables/TeamTable.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Util.h"

namespace torqlet {

TQ_BIND(AdvertCard, m_backdrop, m_emblem, m_nameLabel, m_mottoLabel, m_countdownLabel, m_progress, m_racers, m_cars);

void AdvertCard::Present(const TeamData& team) {
  m_backdrop->color = Util::hexToColor(team.Color);
  m_emblem->SetImage(team.IconFileNameLarge);
  m_nameLabel->SetText(team.name());
  m_mottoLabel->SetText(team.descript());
  // The shorter list sets how many racers are shown. m_cars shares the index, so it needs an entry
  // for each racer filled in here.
  for (std::size_t i = 0; i < std::min(m_racers.size(), team.TeamCharacterIDs.size()); ++i) {
    const auto racer = CharacterTable::GetData(team.TeamCharacterIDs[i]);
    if (!racer) continue;
    m_racers[i]->Load("Character/" + racer->Model, racer->Skin);
    m_racers[i]->Play(Skeleton::kMainAnimation, true);
    m_cars[i]->SetImage(Format("car_{0}", racer->CarID));
  }
  ShowCountdown();
}

void AdvertCard::Step(float seconds) {
  Base::Step(seconds);
  m_secondsLeft -= seconds;
  // End destroys the card, so the step stops here, and the label never counts down to 0.
  if (m_secondsLeft <= 0) return End(true);
  ShowCountdown();
}

void AdvertCard::ShowCountdown() {
  // With 1.2 of the 5 seconds left, the bar stands at 0.76 and the label, rounded up, says 2.
  m_progress->SetValue(1 - m_secondsLeft / kSeconds);
  m_countdownLabel->SetText(LangPack::Format("AdvertCountdown", static_cast<int>(std::ceil(m_secondsLeft))));
}

}  // namespace torqlet
