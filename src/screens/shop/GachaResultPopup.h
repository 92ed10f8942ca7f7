#pragma once

#include <memory>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Car;
class Sprite;

struct GachaResultPopupData : PopupData {
  GachaResultPopupData(std::shared_ptr<Car> drawn, bool blue) : car(std::move(drawn)), isBlue(blue) {}

  std::shared_ptr<Car> car;
  /// The colour of the sparks; otherwise they are green.
  bool isBlue = true;
};

/// Opens a capsule on the car that was drawn, and then closes by itself.
class GachaResultPopup : public PopupUI {
  TQ_COMPONENT(GachaResultPopup, PopupUI);

 public:
  /// The template's animation has revealed the car.
  void FinishedTween();

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  Ref<SceneObject> m_particleObject, m_particleObjectGreen;
  Ref<Sprite> m_carSprite;
};

}  // namespace torqlet
