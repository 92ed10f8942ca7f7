#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class CUIListView;
class ScrollView;
class znUIButton;

/// Lists the achievements, those that can be claimed first. They keep their places while it is open.
class AchievementPopup : public PopupUI {
  TQ_COMPONENT(AchievementPopup, PopupUI);

 public:
  void Refresh() override;

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClickOnAllReward();

  Ref<ScrollView> m_scrollView;
  Ref<CUIListView> m_ListView;
  Ref<znUIButton> m_allButton;
};

}  // namespace torqlet
