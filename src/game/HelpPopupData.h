#pragma once

#include "ui/popup/PopupData.h"

namespace torqlet {

struct HelpPopupData : PopupData {
  explicit HelpPopupData(bool first) : isFirst(first) {}

  /// The help is shown as a new player's guide.
  bool isFirst;
};

}  // namespace torqlet
