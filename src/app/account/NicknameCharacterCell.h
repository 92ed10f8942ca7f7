#pragma once

#include <memory>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Sprite;
struct CharacterData;

/// One of the racers that a new player can choose as their portrait.
class NicknameCharacterCell : public KWBehaviour {
  TQ_COMPONENT(NicknameCharacterCell, KWBehaviour);

 public:
  Signal<NicknameCharacterCell&> OnClick;

  void Show(std::shared_ptr<const torqlet::CharacterData> data);
  const torqlet::CharacterData& CharacterData() const { return *m_characterData; }
  void Select() { SelectObject->SetActive(true); }
  void Unselect() { SelectObject->SetActive(false); }

 private:
  void onClick();

  Ref<Sprite> CharacterIconSprite;
  Ref<SceneObject> SelectObject;
  std::shared_ptr<const torqlet::CharacterData> m_characterData;
};

}  // namespace torqlet
