/*
 * Shows a racer's pictures at once and types the texts in steps. FinishedOpenAnimation reveals the
 * layer, and FinishedLineAnimation then starts two independent sequences: the English name
 * followed by the local one, and the heading followed by the two parts of the story. Each sequence
 * goes on through the callback given to Typewriter::Show, and all of them read the racer kept in
 * m_data.
 */
#include "screens/collection/CharacterInfoPopup.h"

#include "data/tables/CarTable.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/TeamTable.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Parsing.h"
#include "game/widgets/CarPictures.h"
#include "player/wiring/PopupArguments.h"
#include "screens/upgrade/Captions.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/layout/znHorizontalLabelAlign.h"
#include "ui/widgets/text/Typewriter.h"

namespace torqlet {
namespace {

constexpr std::string_view kStepSound = "menu";
constexpr float kStepSoundDelays[] = {0.45f, 1.5f};
constexpr float kStorySecondsPerCharacter = 0.01f;

}  // namespace

TQ_BIND(CharacterInfoPopup, m_layerObject, m_skeleton, m_nameEngTypewriter, m_nameKorTypewriter, m_infoTypewriter,
        m_descTypewriter_1, m_descTypewriter_2, m_nameAlign, m_stageSprite, m_teamIconSprite, m_carIconSprite,
        FinishedOpenAnimation, FinishedLineAnimation, onClickCar);

void CharacterInfoPopup::Open(std::shared_ptr<const CharacterData> racer) {
  if (racer) ShowPopup(PopupType::CharacterInfoPopup, std::make_shared<CharacterInfoPopupData>(std::move(racer)));
}

void CharacterInfoPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect(kStepSound);
  // Popup data of another kind, or none, leaves m_data empty; ShowPictures dereferences it
  // unchecked and so must stay behind the test below.
  if (const auto data = info.Data<CharacterInfoPopupData>()) m_data = data->characterData;
  if (m_data) ShowPictures();
  Base::SetPopupInfo(info);
}

void CharacterInfoPopup::ShowPictures() {
  if (const auto team = TeamTable::GetData(m_data->TeamID)) {
    m_teamIconSprite->SetImage(team->IconFileName);
    m_stageSprite->color = Util::hexToColor(team->Color);
  }
  if (const auto car = CarTable::GetData(m_data->CarID)) DrawCarIcon(m_carIconSprite, *car);
  m_skeleton->Load("Character/" + m_data->Model, m_data->Skin);
  m_skeleton->Play(Skeleton::kMainAnimation, true);
}

void CharacterInfoPopup::FinishedOpenAnimation() {
  m_layerObject->SetActive(true);
  // Both delays count from this moment and do not add up: the sounds come 0.45 and 1.5 seconds
  // from now.
  for (const float delay : kStepSoundDelays) Invoke(delay, [] { PlayEffect(kStepSound); });
}

void CharacterInfoPopup::FinishedLineAnimation() {
  // The one check for the whole typing sequence, as TypeLocalName and TypeStory are reached only
  // from here and use m_data directly.
  if (!m_data) return;
  m_nameEngTypewriter->Show(m_data->name_eng(), [this] { TypeLocalName(); });
  m_infoTypewriter->Show(LangPack::Get("RacerInfoHeading"), [this] { TypeStory(); });
}

void CharacterInfoPopup::TypeLocalName() {
  m_nameKorTypewriter->Show(m_data->localName());
  m_nameAlign->Set();
}

void CharacterInfoPopup::TypeStory() {
  const auto typeRest = [this] {
    m_descTypewriter_2->Show(LangPack::Get(m_data->SubDesc), {}, kStorySecondsPerCharacter);
  };
  // Only the two story texts pass a pace of their own; the names and the heading keep the
  // typewriter's default.
  m_descTypewriter_1->Show(m_data->descript(), typeRest, kStorySecondsPerCharacter);
}

void CharacterInfoPopup::onClickCar() {
  PlayClick();
  if (const auto car = m_data ? CarTable::GetData(m_data->CarID) : nullptr) {
    ShowPopup(PopupType::CarInfoPopup, std::make_shared<CarInfoPopupData>(car, false));
  }
}

}  // namespace torqlet
