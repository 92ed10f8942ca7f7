#pragma once

#include <string>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;

struct WarningPopupData : PopupData {
  WarningPopupData(std::string desc, std::string buttonText)
      : desc(std::move(desc)), buttonText(std::move(buttonText)) {}

  std::string desc, buttonText;
};

/// A warning with one button, both in the opener's words. The button runs the OK action.
class WarningPopup : public PopupUI {
  TQ_COMPONENT(WarningPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  Ref<Label> m_descLabel, m_buttonLabel;
};

}  // namespace torqlet
