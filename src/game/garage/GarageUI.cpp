/*
 * Opens and closes the panel, switches its pages and carries out merges on the slots. Opening
 * takes several steps: Show() restarts the height tween, and the two FinishedTweenHeight methods
 * start the decorations and show the selected page. Merges by hand and automatic ones both pass
 * through MergeCar(), which leaves the outcome to CarManager and then brings the slots, counters
 * and sounds into line. The automatic loop runs as a routine that is started anew whenever its
 * upgrade changes.
 */
#include "game/garage/GarageUI.h"

#include "data/records/Buff.h"
#include "data/records/Car.h"
#include "data/records/CarBox.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Widget.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/LangPack.h"
#include "game/garage/CarSlot.h"
#include "game/garage/GarageLayer.h"
#include "game/garage/TweenHeight.h"
#include "game/widgets/ScreenArguments.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"

namespace torqlet {
namespace {

constexpr int kSpecialMergeHelpId = 19;

/// The first time two cars of the special team meet, the player is told how their grades combine instead.
bool ExplainFirstSpecialMerge(const Car& base, const Car& material) {
  Preferences& preferences = Preferences::Instance();
  if (base.Data->TeamID != Config::CONST_NIGHTMARE_TEAM_ID ||
      material.Data->TeamID != Config::CONST_NIGHTMARE_TEAM_ID ||
      preferences.GetInt(Config::SAVE_FIRST_MERGE_NIGHTMARE_CAR_KEY) != 0) {
    return false;
  }
  preferences.SetInt(Config::SAVE_FIRST_MERGE_NIGHTMARE_CAR_KEY, 1);
  ShowFaqDetail(kSpecialMergeHelpId);
  return true;
}

}  // namespace

TQ_BIND(GarageUI, m_layers, m_menu, m_layerObject, m_touchObject, HideButtonObject, m_tweenHeight, m_bgSprite,
        m_topTrans, m_openEffectTweenScales, m_savedRewardObject, FinishedTweenHeight, FinishedTweenHeight2,
        OnChangeAutoMergeBuff);

void GarageUI::Init() {
  // No handler is connected yet, so this first selection cannot play the click sound.
  m_menu->SetSelectIndex(0);
  m_menu->OnChange.Connect(*this, [this](int index) {
    PlayClick();
    selectLayer(index);
  });
  for (GarageLayer* page : m_layers) page->Init();
  OnChangeAutoMergeBuff();
  RefreshSavedReward();
}

void GarageUI::Refresh() {
  for (GarageLayer* page : m_layers) page->Refresh();
}

void GarageUI::RefreshSavedReward() {
  m_savedRewardObject->SetActive(StorageManager::Instance().GetStorageCount() > 0);
}

// Selects by code rather than by tap: it calls selectLayer() itself and plays no click of its own.
void GarageUI::SelectMenu(int index) {
  m_menu->SetSelectIndex(index);
  selectLayer(index);
}

void GarageUI::selectLayer(int index) {
  m_menuIndex = index;
  ShowSelectedPage(false);
}

// Hides every page but the one at m_menuIndex; an index outside the list would leave them all
// hidden.
void GarageUI::ShowSelectedPage(bool animation) {
  for (int index = 0; index < std::ssize(m_layers); ++index) {
    if (index == m_menuIndex) {
      m_layers[index]->Show(animation);
    } else {
      m_layers[index]->Hide();
    }
  }
}

void GarageUI::SetOpenParts(bool isOpen) {
  m_layerObject->SetActive(isOpen);
  m_touchObject->SetActive(!isOpen);
  HideButtonObject->SetActive(!isOpen);
}

void GarageUI::Show() {
  SetOpenParts(true);
  m_tweenHeight->Restart();
}

void GarageUI::FinishedTweenHeight() {
  PlayEffect("popup_open");
  for (Tween* decoration : m_openEffectTweenScales) decoration->PlayForward();
}

// Show() does not bring back the pages that Hide() has hidden; this step does, once the panel has
// its height.
void GarageUI::FinishedTweenHeight2() {
  ShowSelectedPage(true);
}

void GarageUI::Hide() {
  SetOpenParts(false);
  for (GarageLayer* page : m_layers) page->Hide();
  m_tweenHeight->Stop();
  // The closed height is written directly, after the tween is stopped, so that the panel closes
  // without playing backwards.
  m_bgSprite->SetSize({m_bgSprite->Size().x, m_tweenHeight->from});
  m_topTrans->position.y = m_tweenHeight->from;
  for (Tween* decoration : m_openEffectTweenScales) {
    // Back at their start, the decorations can play forward again at the next opening.
    decoration->ResetToBeginning();
    decoration->Stop();
  }
  AnalyticsManager::LogOnce(Config::FIREBASE_CLICK_BUTTON_GARAGE_HIDE, "garagehid_btn");
}

GarageLayer* GarageUI::Page(GarageType type, int teamID) const {
  // Teams 0 and 1 both give the type's own page, and each further team the next one: type value 1
  // with team 3 gives 1 + 2 = page 3.
  const int index = static_cast<int>(type) + (teamID > 0 ? teamID - 1 : 0);
  return index < std::ssize(m_layers) ? m_layers[index].Get() : nullptr;
}

CarSlot* GarageUI::GetCarSlot(GarageType type, int teamID, int slotIndex) const {
  const GarageLayer* page = Page(type, teamID);
  return page ? page->GetCarSlot(slotIndex) : nullptr;
}

CarSlot* GarageUI::GetCarSlot(GarageType type, int carID, int ignoreSlotIndex, CarStatus status) const {
  const GarageLayer* page = Page(type, 0);
  return page ? page->GetCarSlotWithCarID(carID, ignoreSlotIndex, status) : nullptr;
}

CarSlot* GarageUI::GetCarSlotWithCarKey(GarageType type, int teamID, int carKey) const {
  const GarageLayer* page = Page(type, teamID);
  return page ? page->GetCarSlotWithCarKey(carKey) : nullptr;
}

// The car must already have its SlotIndex, as the slot is looked up by it. On null nothing has
// been drawn, though the car itself still exists.
CarSlot* GarageUI::ShowNewCar(const std::shared_ptr<Car>& car) {
  CarSlot* slot = GetCarSlot(car->Data->Type, car->Data->TeamID, car->SlotIndex);
  if (!slot) return nullptr;
  slot->SetCar(car);
  slot->AnimationAppearCarEffect();
  return slot;
}

void GarageUI::ShowNewCarBox(const std::shared_ptr<CarBox>& box) {
  if (CarSlot* slot = GetCarSlot(box->GarageType, 0, box->SlotIndex)) slot->SetCarBox(box, true);
}

std::shared_ptr<Car> GarageUI::MergeCar(CarSlot& base, CarSlot& material, bool isAuto) {
  // These copies keep both cars alive and comparable after the merge, when the slots may hold
  // something else.
  const std::shared_ptr<Car> baseCar = base.car(), materialCar = material.car();
  if (!baseCar || !materialCar || ExplainFirstSpecialMerge(*baseCar, *materialCar)) return nullptr;

  bool isTierUp = false;
  auto result = CarManager::Instance().MergeCar(baseCar, materialCar, isAuto, isTierUp);
  if (!result) return nullptr;

  // The merge may have brought a level-up, whose reward can already stand in a slot that it freed.
  if (base.car() == baseCar) base.Clear();
  if (material.car() == materialCar) material.Clear();
  // A result of another type or team belongs on another page, so the base slot stays empty and all
  // pages are refreshed. Since a refresh empties no slot, both had to be cleared before.
  if (result->Data->Type == base.Type && result->Data->TeamID == base.TeamID) {
    base.SetCar(result);
    base.AnimationMergeEffect();
  } else {
    Refresh();
  }
  // When both apply, the tier-up text wins over the automatic one.
  if (isTierUp || isAuto) base.ShowAlert(LangPack::Get(isTierUp ? "SelfAlertTierUpBuff" : "SelfAlertAutoMerge"));
  PlayEffect("merge_1");

  RecordManager::Instance().Add(RecordType::FusionCar, 1);
  QuestManager::Instance().AddQuestValue(QuestType::CarFusion, 1, result->Data->id);
  AchievementManager::Instance().AddAchievementValue(AchievementType::CarFusion, 1);
  Broadcast("RefreshDropCarBox");
  return result;
}

bool GarageUI::AutoMergeCar() {
  Log::Debug("AutoMergeCar {}", DateTime::Now().ToString());
  const int id = CarManager::Instance().GetValidFusionCarID();
  if (id <= 0) return false;

  // No slot has index -1, so the first search skips none. The second skips the slot just found, or
  // it would return the same car again and pair it with itself.
  CarSlot* first = GetCarSlot(GarageType::Normal, id, -1, CarStatus::Wait);
  CarSlot* second = first ? GetCarSlot(GarageType::Normal, id, first->SlotIndex, CarStatus::Wait) : nullptr;
  if (second) MergeCar(*first, *second, true);
  // The result rests on the id alone: it is true once an id was found, even if MergeCar() then
  // refuses the pair.
  return true;
}

void GarageUI::OnChangeAutoMergeBuff() {
  // Without this, each change of the upgrade would add another loop beside the running one. It
  // stops every routine of this object, so one added later would end here too.
  StopAllRoutines();
  StartRoutine(MergeAutomatically());
}

Routine GarageUI::MergeAutomatically() {
  const auto upgrade = BuffManager::Instance().GetBuff(SkillType::AutoFusion);
  if (!upgrade || upgrade->EnchantLevel <= 0) co_return;
  Log::Debug("Merging automatically every {} s", upgrade->Value);
  while (true) {
    // The wait comes first, so a new or changed upgrade merges nothing until a full interval has
    // passed.
    co_await Seconds{upgrade->Value};
    AutoMergeCar();
  }
}

}  // namespace torqlet
