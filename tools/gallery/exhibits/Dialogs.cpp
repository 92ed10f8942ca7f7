/*
 * Shows the style sheet, a warning popup, and an alert over the busy indicator, all from the
 * garage of a skipped start.
 */
#include "engine/templates/Template.h"
#include "framework/lang/Amount.h"
#include "tools/gallery/Exhibit.h"
#include "ui/AlertManager.h"
#include "ui/CommonIndicatorManager.h"
#include "ui/UIManager.h"
#include "ui/dialogs/WarningPopup.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {

TQ_EXHIBIT(StyleSheet) {
  game.SkipToGarage();
  SceneObject& sheet = Template::Load("StyleSheet").Instantiate(UIManager::Find()->uiParent());
  for (znUIButton* button : sheet.GetAllInChildren<znUIButton>()) {
    // Buttons named otherwise keep what the template gave them; the amount goes through Amount, as
    // 1450 written by hand would have no grouping.
    if (button->Object().name == "Price") button->SetValue(Amount(1450));
  }
  game.Wait(0.1);
}

TQ_EXHIBIT(Warning) {
  game.SkipToGarage();
  game.Open(PopupType::WarningPopup,
            std::make_shared<WarningPopupData>(LangPack::Get("SaveRestoredDesc"), LangPack::Get("OK")));
}

TQ_EXHIBIT(BusyWithAlert) {
  game.SkipToGarage();
  // Not hidden again here, so it is still up when the alert appears.
  CommonIndicatorManager::Show();
  AlertManager::Show(AlertType::Warning, LangPack::Get("WarningNetworkConnectDesc"));
  game.Wait(0.5);
}

}  // namespace torqlet
