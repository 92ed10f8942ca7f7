#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class ScrollViewGrid;

/// All leaderboards side by side. Its opener fetches them first.
class LeaderboardPopup : public PopupUI {
  TQ_COMPONENT(LeaderboardPopup, PopupUI);

 protected:
  void HandleStart() override;

 private:
  Ref<torqlet::ScrollViewGrid> ScrollViewGrid;
};

}  // namespace torqlet
