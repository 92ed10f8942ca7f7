#pragma once

#include <string>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;

struct CommonYesNoPopupData : PopupData {
  CommonYesNoPopupData(std::string title, std::string desc, std::string subDesc)
      : title(std::move(title)), desc(std::move(desc)), subDesc(std::move(subDesc)) {}

  std::string title, desc, subDesc;
  /// A notice has only the OK button: there is nothing to decline.
  bool isNotice = false;
};

/// A question in the opener's words, answered by the OK or the cancel action.
class CommonYesNoPopup : public PopupUI {
  TQ_COMPONENT(CommonYesNoPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  Ref<Label> m_titleLabel, m_descLabel, m_subDescLabel;
  Ref<SceneObject> m_cancelObject;
};

}  // namespace torqlet
