/*
 * Draws one garage slot and turns presses on it into actions. SetCar and SetCarBox store what the
 * slot holds and call Refresh, which redraws the car's side of it from the car's current state.
 * Delayed calls go by name, so that opening a box, noticing a hold and hiding an alert can be
 * cancelled separately. A box opened by a tap or by its timer goes through OpenCarBox, which hands
 * the resulting car to SetCar.
 */
#include "game/garage/CarSlot.h"

#include "data/records/Car.h"
#include "data/records/CarBox.h"
#include "data/records/Character.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "game/GameLayer.h"
#include "game/garage/DragManager.h"
#include "game/race/CarObject.h"
#include "game/widgets/CarPictures.h"
#include "game/widgets/GradeUI.h"
#include "game/widgets/StatGradeUI.h"
#include "player/garage/CarBoxManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/util/Icons.h"
#include "player/wiring/PopupArguments.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

/// Of a car that is out on the track or under the pointer.
constexpr float kAwayAlpha = 0.6f;
constexpr float kHoldSeconds = 1;
constexpr float kAlertSeconds = 1;

// The names of the delayed calls.
constexpr std::string_view kOpenBox = "OpenCarBox", kShowInfo = "showCarInfo", kHideAlert = "HideAlert";

}  // namespace

TQ_BIND(DragSpot);

TQ_BIND(CarSlot, SlotIndex, Type, TeamID, m_carSprite, m_characterSprite, m_lockObject, m_racingIconObject,
        m_filledObject, m_tweenScale, m_carPopTween, m_gradeUI, m_tierLabel, m_statGradeUI, m_alertObject, m_alertLabel,
        m_mergeEffect, m_appearEffect, m_boxAnimation, m_openEffect, m_openSparkleEffect, onClick, onPress, onRelease,
        onDragStart);

void CarSlot::HandleCreated() {
  m_boxAnimation->EventRaised.Connect(*this, [](const std::string&) { PlayEffect("box"); });
  for (Skeleton* effect : {m_mergeEffect, m_appearEffect, m_openEffect, m_openSparkleEffect}) {
    effect->Completed.Connect(*this, [effect] { effect->SetActive(false); });
  }
}

void CarSlot::SetCar(std::shared_ptr<Car> car) {
  m_car = std::move(car);
  // Clearing a slot does not touch the car that leaves, which keeps its old index until something
  // sets a new one.
  if (m_car) m_car->SetSlotIndex(SlotIndex);
  Refresh();
}

bool CarSlot::IsRacing() const {
  return m_car && m_car->Status == CarStatus::Play;
}

void CarSlot::Refresh() {
  // Null without a car and also for a car without data. No car picture shows then, yet the floor
  // stays lit if there is a box or such a car.
  const CarData* row = m_car ? m_car->Data.get() : nullptr;
  m_filledObject->SetActive(!isEmpty());
  m_carSprite->SetActive(row != nullptr);
  m_carSprite->SetAlpha(IsRacing() ? kAwayAlpha : 1);
  m_racingIconObject->SetActive(IsRacing());
  if (row) {
    DrawCarIcon(m_carSprite, *row);
    m_carSprite->Object().SetScale(row->IconScale);
    m_gradeUI->Show(row->Grade);
  } else {
    m_gradeUI->Hide();
  }

  const bool isNumbered = row && row->Type == GarageType::Normal;
  m_tierLabel->SetActive(isNumbered);
  if (isNumbered) m_tierLabel->SetText(Amount(row->id));

  const bool hasRacer = row && m_car->Character && m_car->Character->Data;
  m_characterSprite->SetActive(hasRacer);
  if (hasRacer) m_characterSprite->SetImage(RacerIconName(m_car->Character->Data->id));

  if (row && row->CarStatsType == CarStatsType::Random) {
    m_statGradeUI->Show(TQUtil::GetCarStatGradeString(m_car->StatGrade));
  } else {
    m_statGradeUI->Hide();
  }
}

void CarSlot::SetCarBox(std::shared_ptr<CarBox> box, bool appearAnimation) {
  m_carBox = std::move(box);
  Refresh();
  // A timer left from an earlier box is not cancelled on this path. If there is no box when it
  // fires, OpenCarBox returns without effect.
  if (!m_carBox || !m_carBox->Data) return;
  ShowCarBox(m_carBox->Data->BoxType, appearAnimation);
  CancelInvoke(kOpenBox);
  Invoke(kOpenBox, Config::AUTO_OPEN_CAR_BOX_SEC, [this] { OpenCarBox(); });
}

void CarSlot::ShowCarBox(BoxType type, bool appearAnimation) {
  // Skins are named by number, one above the enum value: a type with the value 2 uses skin "3".
  m_boxAnimation->SetSkin(std::to_string(static_cast<int>(type) + 1));
  if (appearAnimation) {
    m_boxAnimation->Show("appear");
    m_boxAnimation->Queue("idle", true);
  } else {
    m_boxAnimation->Show("idle", true);
  }
}

void CarSlot::OpenCarBox() {
  CancelInvoke(kOpenBox);
  // Taking the box out first means that a tap and the timer cannot both open it: whichever comes
  // second finds null.
  const auto box = std::exchange(m_carBox, nullptr);
  if (!box) return;
  if (box->Data) {
    AchievementManager::Instance().AddAchievementValue(AchievementType::OpenCarBox, 1, box->Data->id);
    QuestManager::Instance().AddQuestValue(QuestType::OpenCarBox, 1, box->Data->id);
  }
  SetCar(CarBoxManager::Instance().OpenCarBox(box));
  AnimationOpenBoxEffect();
  m_boxAnimation->SetActive(false);
  // A rare car has gone to its team's page, which frees this slot for whatever waits.
  if (!m_car) Broadcast("RefreshDropCarBox");
}

// The scale must not be zero, because its inverse is used below. At 0.5 the tier label and the
// alert get 2, and 0.5 × 2 = 1 keeps them at full size.
void CarSlot::Show(Vec2 pt, float scale, bool locked) {
  SetActive(true);
  Object().position = pt;
  Object().SetScale(scale);
  m_tweenScale->to = {scale, scale};
  // These two stay readable on a small slot.
  m_tierLabel->Object().SetScale(1 / scale);
  m_alertObject->SetScale(1 / scale);
  isLock = locked;
  m_lockObject->SetActive(locked);
}

void CarSlot::ShowAnimation(float toScale) {
  // GarageLayer calls this on its whole list of slots, including those that its layout has hidden.
  if (!IsActive()) return;
  m_tweenScale->to = {toScale, toScale};
  m_tweenScale->Restart();
}

void CarSlot::ShowAlert(std::string_view text) {
  // Without the cancel, a text set 0.8 seconds after another would vanish with the first one's
  // timer, after only 0.2 seconds.
  CancelInvoke(kHideAlert);
  m_alertLabel->SetText(text);
  m_alertObject->SetActive(true);
  Invoke(kHideAlert, kAlertSeconds, [this] { HideAlert(); });
}

void CarSlot::HideAlert() {
  m_alertObject->SetActive(false);
}

// An effect started on a hidden page would play, late, when that is next shown.
void CarSlot::PlayOnce(Skeleton& effect) {
  if (!Object().IsActiveInTree()) return;
  effect.Show();
  m_carPopTween->Restart();
}

void CarSlot::AnimationMergeEffect() {
  PlayOnce(*m_mergeEffect);
}

void CarSlot::AnimationAppearCarEffect() {
  // The sound is outside PlayOnce's check, so it is heard even when the page is hidden.
  PlayEffect("car_appear");
  PlayOnce(*m_appearEffect);
}

void CarSlot::AnimationOpenBoxEffect() {
  PlayEffect("box_open");
  // Opening a box and opening a slot share this skeleton, so each sets its skin before playing.
  m_openEffect->SetSkin("default");
  PlayOnce(*m_openEffect);
  PlayOnce(*m_openSparkleEffect);
}

void CarSlot::AnimationOpenSlotEffect() {
  m_openEffect->SetSkin(Type == GarageType::Normal ? "normal" : "hero");
  PlayOnce(*m_openEffect);
}

void CarSlot::onPress() {
  Log::Debug("OnPress");
  m_isShowCarInfo = false;
  Invoke(kShowInfo, kHoldSeconds, [this] { showCarInfo(); });
}

void CarSlot::onRelease() {
  Log::Debug("onRelease");
  CancelInvoke(kShowInfo);
}

void CarSlot::showCarInfo() {
  // Set for a normal car too, although nothing pops up for it: once a press has lasted this long,
  // onDragStart refuses to turn it into a drag.
  m_isShowCarInfo = true;
  if (m_car && m_car->Data->Type == GarageType::Rare) {
    PopupUI::ShowPopup(PopupType::CarInfoPopup, std::make_shared<CarInfoPopupData>(m_car, false));
  }
}

void CarSlot::onDragStart() {
  // A drag ends the wait for a hold; otherwise the details could pop up while the car is being
  // moved.
  CancelInvoke(kShowInfo);
  if (m_isShowCarInfo || !m_car || IsRacing()) return;
  // Only the picture is dimmed, and the car's status stays as it was. The next Refresh brings a
  // waiting car back to full alpha.
  m_carSprite->SetAlpha(kAwayAlpha);
  DragManager::Find()->ShowDragObject(*this);
}

void CarSlot::onClick() {
  if (m_carBox) {
    OpenCarBox();
  } else if (IsRacing()) {
    CallCarBack();
  }
  // Outside the branches, so that a tap on a slot with neither a box nor a racing car still
  // reaches the page, which needs it to offer a locked slot.
  if (OnClick) OnClick(*this);
}

// Needs a car, which the IsRacing check in onClick ensures. The car goes back to waiting even if
// the track has no object for it; only the flight home is then left out.
void CarSlot::CallCarBack() {
  m_car->SetStatus(CarStatus::Wait);
  if (const CarObject* onTrack = GameLayer::Find()->OutCar(m_car)) {
    DragManager::Find()->ShowReturnAnimation(*this, onTrack->Object().WorldPosition());
  }
  Refresh();
}

}  // namespace torqlet
