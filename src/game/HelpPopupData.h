#pragma once

#include "ui/popup/PopupData.h"

namespace torqlet {

struct HelpPopupData : PopupData {
  explicit HelpPopupData(bool isFirst) : first(isFirst) {}

  /// The help is shown as a new player's guide.
  bool first;
};

}  // namespace torqlet
