#pragma once

#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class SliderScrollView;

/// How to play, in pages of moving pictures. As a new player's guide it can be closed on its last page only.
class HelpPopup : public PopupUI {
  TQ_COMPONENT(HelpPopup, PopupUI);

 public:
  void SetIndex(int page);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;
  void HandleStart() override;
  void HandleDestroyed() override;

 private:
  std::vector<Ref<SceneObject>> m_layers;
  Ref<SliderScrollView> m_sliderScrollView;
  Ref<SceneObject> m_closeButtonObject;
  Ref<Label> OpenCasterLabel;
  bool m_first = false;
};

}  // namespace torqlet
