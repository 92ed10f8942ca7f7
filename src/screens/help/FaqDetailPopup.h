#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;

/// The help page of one row of the "Faq" table.
class FaqDetailPopup : public PopupUI {
  TQ_COMPONENT(FaqDetailPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  Ref<Label> m_titleLabel, m_textLabel;
  /// The picture that explains team buffs.
  Ref<SceneObject> m_buffObject;
};

}  // namespace torqlet
