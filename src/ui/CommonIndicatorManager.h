#pragma once

#include "engine/scene/Ref.h"
#include "framework/base/Nullable.h"

namespace torqlet {

class PopupUI;

/// The busy indicator. It counts pending requests, adverts and purchases, and while there are any it covers the
/// screen, so that neither touch nor the back key does anything.
class CommonIndicatorManager : public Nullable {
 public:
  static void Show();
  /// The count never goes below zero.
  static void Hide(int decrement = 1);
  /// Takes the indicator off the screen and leaves the count alone.
  static void HideCompulsion();
  static bool IsShowIndicator();

 private:
  int m_retainCount = 0;
  Ref<PopupUI> m_popup;
};

}  // namespace torqlet
