#pragma once

#include <string>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;

struct UpdateAlertPopupData : PopupData {
  explicit UpdateAlertPopupData(std::string version) : version(std::move(version)) {}

  /// The lowest that the server allows.
  std::string version;
};

/// Says that the game is too old for its server. The button opens the download page and leaves the popup open.
class UpdateAlertPopup : public PopupUI {
  TQ_COMPONENT(UpdateAlertPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClick();
  static void GoStore();

  Ref<Label> m_descLabel;
  Ref<SceneObject> m_updateButton;
};

}  // namespace torqlet
