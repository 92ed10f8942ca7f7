/*
 * Lists the messages held by MessageManager, one MessageCell each, and shows a placeholder when
 * there are none. A cell calls Refresh after its claim.
 */
#include "screens/mail/MessagePopup.h"

#include "engine/scene/Bind.h"
#include "player/online/MessageManager.h"
#include "screens/mail/MessageCell.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/lists/CUIListView.h"

namespace torqlet {
namespace {

const auto& Messages() {
  return MessageManager::Instance().Messages();
}

}  // namespace

TQ_BIND(MessagePopup, m_ListView, m_emptyObject, onClickCoupon, OnChangeLang);

void MessagePopup::HandleStart() {
  // Both callbacks read the manager's list at each call, so Refresh needs no new Init after
  // messages change.
  m_ListView->Init<MessageCell>([] { return static_cast<int>(Messages().size()); },
                                [this](int index, MessageCell& cell) { cell.Show(Messages()[index], *this); });
  m_emptyObject->SetActive(Messages().empty());
}

void MessagePopup::Refresh() {
  m_ListView->Refresh();
  m_emptyObject->SetActive(Messages().empty());
}

void MessagePopup::onClickCoupon() {
  PlayClick();
  ShowPopup(PopupType::CouponPopup);
}

}  // namespace torqlet
