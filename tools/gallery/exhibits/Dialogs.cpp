#include "tools/gallery/Exhibit.h"
#include "ui/AlertManager.h"
#include "ui/CommonIndicatorManager.h"
#include "ui/dialogs/WarningPopup.h"

namespace torqlet {

TQ_EXHIBIT(Warning) {
  game.SkipToGarage();
  game.Open(PopupType::WarningPopup,
            std::make_shared<WarningPopupData>(LangPack::Get("SaveRestoredDesc"), LangPack::Get("OK")));
}

TQ_EXHIBIT(BusyWithAlert) {
  game.SkipToGarage();
  CommonIndicatorManager::Show();
  AlertManager::Show(AlertType::Warning, LangPack::Get("WarningNetworkConnectDesc"));
  game.Wait(0.5);
}

}  // namespace torqlet
