#pragma once

#include <string>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class Skeleton;
class TweenPosition;

/// Celebrates the first normal car of a kind: the workshop slides in, builds the car, and slides out again, which
/// closes the popup.
class MergeAnimationPopup : public PopupUI {
  TQ_COMPONENT(MergeAnimationPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void FinishedTweenPosition();
  void OnMergeEvent(const std::string& name);

  Ref<Label> m_preLevelLabel, m_currentLevelLabel, m_nameLabel;
  Ref<Skeleton> m_mergeSkeleton;
  Ref<TweenPosition> m_tweenPosition;
  /// Appears with the new car.
  Ref<SceneObject> m_resultObject;
  /// The next end of the tween is that of the slide-in.
  bool isFrist = true;
};

}  // namespace torqlet
