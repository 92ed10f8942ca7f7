/*
 * Shows one racer's portrait, found by the racer's id, and passes a press on without marking
 * itself: the listener decides which cell is selected.
 */
#include "app/account/NicknameCharacterCell.h"

#include "data/tables/CharacterTable.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(NicknameCharacterCell, CharacterIconSprite, SelectObject, onClick);

void NicknameCharacterCell::Show(std::shared_ptr<const torqlet::CharacterData> data) {
  m_characterData = std::move(data);
  CharacterIconSprite->SetImage(Format("r_nickname_cha_{0}", m_characterData->id));
  // A cell starts unmarked whatever its template shows, so the popup need only mark the chosen
  // one.
  Unselect();
}

void NicknameCharacterCell::onClick() {
  SoundManager::instance().PlayUISound(SoundType::effect, "btn_garage");
  OnClick.Emit(*this);
}

}  // namespace torqlet
