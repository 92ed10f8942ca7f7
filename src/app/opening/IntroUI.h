#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace torqlet {

class TweenTransform;

/// The story, one page a tap. A tap counts only once the page before has slid away; the last one opens the title.
class IntroUI : public Component {
  TQ_COMPONENT(IntroUI, Component);

 protected:
  void HandleStart() override;

 private:
  void onClickNext();
  void onClickSkip();
  void complete();
  void Slide(std::size_t page, SceneObject& from, SceneObject& to);
  void OnPageMoved(std::size_t page);

  /// The pages, each by the tween that moves it.
  std::vector<Ref<TweenTransform>> m_layers;
  std::vector<Ref<Label>> m_pageLabels;
  Ref<SceneObject> m_leftTrans, m_centerTrans, m_rightTrans;
  Ref<SceneObject> m_skipObject;
  std::size_t m_index = 0;
  bool validTouch = true;
};

}  // namespace torqlet
