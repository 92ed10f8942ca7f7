/*
 * Shows the emblem and price of one garage slot, then charges for it on a tap. The price picked
 * while filling the popup is kept in m_price, so the tap charges the number on the button. Only
 * after PayDiamonds succeeds does the popup hide and run the opener's action.
 */
#include "screens/offers/UnlockGarageSlotPopup.h"

#include <cctype>

#include "data/tables/ConfigTable.h"
#include "data/tables/TeamTable.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "framework/lang/Amount.h"
#include "game/widgets/ScreenArguments.h"
#include "screens/offers/DiamondPayment.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

std::string EmblemAnimation(int teamID) {
  const auto team = TeamTable::GetData(teamID);
  std::string name = team ? team->artName() : "normal";
  // std::tolower is undefined for most negative values, which a plain char can hold, so each
  // letter passes through unsigned char.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name;
}

}  // namespace

TQ_BIND(UnlockGarageSlotPopup, m_iconSkeleton, m_buyButton, onClickBuy);

void UnlockGarageSlotPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("popup_open");
  m_popupData = info.Data<UnlockGarageSlotPopupData>();
  if (m_popupData) {
    m_iconSkeleton->Play(EmblemAnimation(m_popupData->TeamID), true);

    const ConfigData& config = ConfigTable::Get();
    m_price =
        m_popupData->GarageType == GarageType::Normal ? config.NormalGarageSlotDiaPrice : config.RareGarageSlotDiaPrice;
    m_buyButton->SetValue(Amount(m_price));
    m_buyButton->SetIconSpriteName("icon_bill");
  }
  Base::SetPopupInfo(info);
}

void UnlockGarageSlotPopup::onClickBuy() {
  // A refused payment leaves the popup open and the opener's action unrun.
  if (!PayDiamonds(*this, m_price)) return;
  HideUI();
  if (m_popupData && m_popupData->OnClick) m_popupData->OnClick();
}

}  // namespace torqlet
