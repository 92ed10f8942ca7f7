/*
 * Shows a racer's portrait, or a placeholder while the racer is not owned, and opens the profile
 * on a click.
 */
#include "screens/upgrade/ThumbnailCharacterCell.h"

#include "data/tables/CharacterTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "game/widgets/CarPictures.h"
#include "player/garage/CharacterManager.h"
#include "screens/collection/CharacterInfoPopup.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(ThumbnailCharacterCell, m_iconSprite, onClick);

void ThumbnailCharacterCell::Show(int characterID, bool view) {
  // Stored first, because IsOwned reads the member and not the argument.
  m_characterID = characterID;
  if (view) m_iconSprite->SetImage(IsOwned() ? RacerIconName(characterID) : "upgrade_team_cha_off");
  SetActive(view);
}

void ThumbnailCharacterCell::onClick() {
  PlayClick();
  // Ownership is asked again at the click, so a racer gained since Show opens the profile even
  // under the placeholder.
  if (IsOwned()) CharacterInfoPopup::Open(CharacterTable::GetData(m_characterID));
}

bool ThumbnailCharacterCell::IsOwned() const {
  return CharacterManager::Instance().isCharacter(m_characterID);
}

}  // namespace torqlet
