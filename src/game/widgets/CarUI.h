#pragma once

#include <memory>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Car;
class GradeUI;
class Sprite;

/// A small card of one car. Every part may be left out.
class CarUI : public KWBehaviour {
  TQ_COMPONENT(CarUI, KWBehaviour);

 public:
  /// With none, the card keeps its picture.
  virtual void Show(std::shared_ptr<torqlet::Car> car);
  const std::shared_ptr<torqlet::Car>& Car() const { return m_car; }

  void Select();
  void Unselect();
  void SetVisibleExtraObject(bool visible);

 protected:
  std::shared_ptr<torqlet::Car> m_car;

  Ref<Sprite> m_carSprite, m_statGradeSprite;
  Ref<GradeUI> m_gradeUI;
  Ref<SceneObject> m_selectObject, m_extraObject;
};

}  // namespace torqlet
