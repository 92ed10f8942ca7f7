#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "data/Types.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Car;
class CarBox;
class GradeUI;
class Label;
class Skeleton;
class Sprite;
class StatGradeUI;
class TweenScale;
enum class BoxType : std::int32_t;

/// Somewhere a dragged car can be dropped.
class DragSpot : public KWBehaviour {
  TQ_COMPONENT(DragSpot, KWBehaviour);
};

/// One place on a garage page: empty, locked, or showing a car or a box. It only points at what CarManager and
/// CarBoxManager own. A tap opens a box or calls a car back, a hold shows a rare car's details, and a drag picks a
/// waiting car up.
class CarSlot : public DragSpot {
  TQ_COMPONENT(CarSlot, DragSpot);

 public:
  int SlotIndex = 0;
  GarageType Type = GarageType::None;
  int TeamID = 0;
  /// This is the slot that the page offers for sale.
  bool isLock = false;
  /// Runs after every tap.
  std::function<void(CarSlot&)> OnClick;

  const std::shared_ptr<Car>& car() const { return m_car; }
  bool isEmpty() const { return !m_car && !m_carBox; }

  /// Also tells the car its new place; saving that is up to the caller.
  void SetCar(std::shared_ptr<Car> car);
  /// Lets go of the car. A box stays.
  void Clear() { SetCar(nullptr); }
  /// The box opens by itself some seconds after the last such call.
  void SetCarBox(std::shared_ptr<CarBox> box, bool appearAnimation);
  void ShowCarBox(BoxType type, bool appearAnimation);
  void OpenCarBox();

  void Show(Vec2 pt, float scale, bool locked);
  /// Grows in to that scale.
  void ShowAnimation(float toScale);
  void Hide() { SetActive(false); }
  void Refresh();

  /// A bubble over the slot, for a second.
  void ShowAlert(std::string_view text);
  void HideAlert();

  void AnimationMergeEffect();
  void AnimationAppearCarEffect();
  void AnimationOpenBoxEffect();
  void AnimationOpenSlotEffect();

 protected:
  void HandleCreated() override;

 private:
  void onClick();
  void onPress();
  void onRelease();
  void onDragStart();
  void showCarInfo();
  void CallCarBack();
  bool IsRacing() const;
  void PlayOnce(Skeleton& effect);

  Ref<Sprite> m_carSprite, m_characterSprite;
  Ref<SceneObject> m_lockObject, m_racingIconObject;
  /// The lit floor under a car or a box.
  Ref<SceneObject> m_filledObject;
  Ref<TweenScale> m_tweenScale, m_carPopTween;
  Ref<GradeUI> m_gradeUI;
  /// The place of a normal car in its chain, which the stars give only roughly.
  Ref<Label> m_tierLabel;
  Ref<StatGradeUI> m_statGradeUI;
  Ref<SceneObject> m_alertObject;
  Ref<Label> m_alertLabel;
  Ref<Skeleton> m_mergeEffect, m_appearEffect, m_boxAnimation, m_openEffect, m_openSparkleEffect;

  std::shared_ptr<Car> m_car;
  std::shared_ptr<CarBox> m_carBox;
  /// The press under way has lasted long enough to count as a hold.
  bool m_isShowCarInfo = false;
};

}  // namespace torqlet
