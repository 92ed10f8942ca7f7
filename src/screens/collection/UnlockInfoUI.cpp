/*
 * Follows the tables from the car to its racer, from the racer to the team and from the team to
 * the track, filling in each part on the way. The first missing link ends the walk with null, and
 * the widgets beyond it keep their earlier content.
 */
#include "screens/collection/UnlockInfoUI.h"

#include "data/tables/CarTable.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/TeamTable.h"
#include "data/tables/TrackTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(UnlockInfoUI, m_characterSprite, m_teamSprite, m_characterLabel, m_teamLabel, m_trackLabel, onClickClose);

std::shared_ptr<const TrackData> UnlockInfoUI::Show(const std::shared_ptr<const CarData>& car) {
  SetActive(true);
  PlayEffect("lock_open");

  const auto racer = car ? CharacterTable::GetData(car->CharacterID) : nullptr;
  if (!racer) return nullptr;
  m_characterSprite->SetImage(racer->UpgradeIconFileName);
  m_characterLabel->SetText(LangPack::Format("UnlockCharacterDesc", racer->name()));

  // The team is the one in the racer's row; the car's own TeamID is not consulted.
  const auto team = TeamTable::GetData(racer->TeamID);
  if (!team) return nullptr;
  m_teamSprite->SetImage(team->IconFileName);
  m_teamLabel->SetText(LangPack::Format("UnlockTeamDesc", team->name()));

  auto track = TrackTable::GetDataWithTeamID(team->id);
  // The label is optional, and the track is returned even without it.
  if (track && m_trackLabel) m_trackLabel->SetText(LangPack::Format("UnlockTrackDesc", team->name(), track->name()));
  return track;
}

}  // namespace torqlet
