/*
 * Looks up the car's racer and team separately, so a missing row leaves only its own widgets
 * untouched.
 */
#include "screens/collection/CarTeamUI.h"

#include "data/tables/CarTable.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/TeamTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Parsing.h"
#include "screens/upgrade/Captions.h"

namespace torqlet {

TQ_BIND(CarTeamUI, m_stageSprite, m_teamIconSprite, m_racerNameLabel, m_teamNameLabel);

void CarTeamUI::Show(const CarData& car, bool known) {
  if (const auto racer = CharacterTable::GetData(car.CharacterID)) {
    // Only the name depends on `known`; the team's colour, emblem and caption appear even for a
    // car that the player has yet to collect.
    m_racerNameLabel->SetText(known ? racer->name() : LangPack::Get("NameUnknown"));
  }
  if (const auto team = TeamTable::GetData(car.TeamID)) {
    m_stageSprite->color = Util::hexToColor(team->Color);
    m_teamIconSprite->SetImage(team->IconFileName);
    m_teamNameLabel->SetText(TeamCaption(*team));
  }
}

}  // namespace torqlet
