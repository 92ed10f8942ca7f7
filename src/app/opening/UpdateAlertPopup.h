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

/// Says that the game is too old for its server. The button opens the download page and leaves the popup open; without
/// a download page to open, the text says where to look.
class UpdateAlertPopup : public PopupUI {
  TQ_COMPONENT(UpdateAlertPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClick();
  static void GoStore();

  Ref<Label> m_descLabel;
  Ref<SceneObject> m_updateButton;
  /// Stands in for the button when there is none.
  Ref<SceneObject> m_closeHintObject;
};

}  // namespace torqlet
