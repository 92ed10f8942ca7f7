#pragma once

#include <memory>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Skeleton;
class Sprite;
class Typewriter;
class znHorizontalLabelAlign;
struct CharacterData;

struct CharacterInfoPopupData : PopupData {
  explicit CharacterInfoPopupData(std::shared_ptr<const CharacterData> racer) : characterData(std::move(racer)) {}

  std::shared_ptr<const CharacterData> characterData;
};

/// A racer's profile: the racer steps in, a line is drawn, and the name and the story are typed out. The template's
/// two tweens report when each of the first steps is over.
class CharacterInfoPopup : public PopupUI {
  TQ_COMPONENT(CharacterInfoPopup, PopupUI);

 public:
  static void Open(std::shared_ptr<const CharacterData> racer);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void ShowPictures();
  void FinishedOpenAnimation();
  void FinishedLineAnimation();
  void TypeLocalName();
  void TypeStory();
  void onClickCar();

  Ref<SceneObject> m_layerObject;
  Ref<Skeleton> m_skeleton;
  Ref<Typewriter> m_nameEngTypewriter, m_nameKorTypewriter, m_infoTypewriter, m_descTypewriter_1, m_descTypewriter_2;
  Ref<znHorizontalLabelAlign> m_nameAlign;
  Ref<Sprite> m_stageSprite, m_teamIconSprite, m_carIconSprite;

  std::shared_ptr<const CharacterData> m_data;
};

}  // namespace torqlet
