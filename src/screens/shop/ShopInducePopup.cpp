/*
 * Plays a warning sound and puts the opener's text into the popup; without ShopInducePopupData the
 * label keeps the text it had.
 */
#include "screens/shop/ShopInducePopup.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "game/widgets/ScreenArguments.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(ShopInducePopup, m_descLabel);

void ShopInducePopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("warning");
  if (const auto data = info.Data<ShopInducePopupData>()) m_descLabel->SetText(data->desc);
  Base::SetPopupInfo(info);
}

}  // namespace torqlet
