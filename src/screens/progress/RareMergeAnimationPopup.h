#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Car;
class Skeleton;
class Sprite;

/// Celebrates a rare car, and closes when its animation is over. The first car of a chain gets its colours with a clap
/// of thunder; a later one has them from the start.
class RareMergeAnimationPopup : public PopupUI {
  TQ_COMPONENT(RareMergeAnimationPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void OnMergeEvent(const std::string& name);
  void StartEffect();
  void ShowBackground();

  Ref<Skeleton> m_mergeSkeleton, m_effectSkeleton;
  Ref<Sprite> m_bgTopSprite, m_bgBottomSprite;
  std::vector<Ref<Tween>> m_bgTweeners;
  std::shared_ptr<Car> m_car;
};

}  // namespace torqlet
