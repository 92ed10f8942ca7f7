#pragma once

#include <string_view>
#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Sprite;
class TweenPosition;
class znUIButton;

/// A carousel of any number of pages on two panels: one slides out while the other, which the owner has just filled,
/// slides in. Each panel has a `<tween-position field="m_tweenPositions" enabled="false"/>`. The arrows lock at the
/// first and the last page, which is all that keeps the page within them.
class SliderScrollView : public KWBehaviour {
  TQ_COMPONENT(SliderScrollView, KWBehaviour);

 public:
  static constexpr std::string_view DOT_ON_FILE_NAME = "guide_index_blue_on";
  static constexpr std::string_view DOT_OFF_FILE_NAME = "guide_index_blue_off";

  /// The number of pages.
  int MAX = 5;
  /// Before the panels move: the new page, and the panel to fill with it.
  Signal<int, SceneObject&> OnChange;
  Signal<int> OnFInishedChange;

  int Index() const { return m_index; }
  /// Back to page 0 on the first panel, without OnChange.
  void Reset();
  void onClickLeft() { Turn(-1); }
  void onClickRight() { Turn(1); }
  /// For a panel's tween to call when it has finished.
  void FinishedTween();

 protected:
  void HandleStart() override { Reset(); }

 private:
  void Turn(int direction);
  void setIndex(int page);
  float ParkingX() const;

  /// Marks the right edge of the view; without it the edge of this object's widget does.
  Ref<SceneObject> m_rightTrans;
  std::vector<Ref<TweenPosition>> m_tweenPositions;
  Ref<znUIButton> m_leftArrowButton, m_rightArrowButton;
  std::vector<Ref<Sprite>> m_dotSprits;
  std::size_t m_incoming = 1;
  int m_index = 0;
};

}  // namespace torqlet
