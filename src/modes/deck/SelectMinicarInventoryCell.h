#pragma once

#include <functional>
#include <memory>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Car;
class GradeUI;
class Sprite;

/// One car that can be picked for a relay deck; the part `<inventory-cell>` gives the look.
class SelectMinicarInventoryCell : public KWBehaviour {
  TQ_COMPONENT(SelectMinicarInventoryCell, KWBehaviour);

 public:
  using SelectAction = std::function<void(SelectMinicarInventoryCell&)>;

  const std::shared_ptr<torqlet::Car>& Car() const { return m_car; }

  virtual void Show(std::shared_ptr<torqlet::Car> car, SelectAction onSelect);
  virtual void Select();
  virtual void Unselect();
  virtual void onClick();

 protected:
  static constexpr std::string_view kTapSound = "hero_merge_iron";

 private:
  Ref<Sprite> m_carSprite, m_statGradeSprite;
  Ref<SceneObject> m_selectObject;
  Ref<GradeUI> m_gradeUI;

  SelectAction m_onClickAction;
  std::shared_ptr<torqlet::Car> m_car;
};

}  // namespace torqlet
