#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "framework/base/Nullable.h"
#include "ui/popup/PopupType.h"

namespace torqlet {

/// The base of the records in which an opener hands a popup its content.
struct PopupData : Nullable {
  virtual ~PopupData() = default;
};

/// A request to open a popup.
struct PopupQueueData : Nullable {
  PopupType popupType = PopupType::OutOfIndex;
  std::shared_ptr<PopupData> popupData;
  Action okAction, cancelAction;

  /// The argument record; null when there is none of that class.
  template <class T>
  std::shared_ptr<T> Data() const {
    return std::dynamic_pointer_cast<T>(popupData);
  }
};

using PopupInfo = PopupQueueData;

}  // namespace torqlet
