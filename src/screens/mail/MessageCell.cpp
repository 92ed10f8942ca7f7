/*
 * Fills one row of the mailbox from a message and claims its reward through MessageManager. Show
 * keeps the message and the popup for onClick, whose reply handler refreshes that popup and the
 * badges. A kept claim, or a refusal that may pass, leaves the list as it is.
 */
#include "screens/mail/MessageCell.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/formats/ReplyCode.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Display.h"
#include "net/Refusals.h"
#include "net/TQWWW.h"
#include "player/online/MessageManager.h"
#include "player/util/Icons.h"
#include "player/util/Popups.h"
#include "player/wiring/BadgeManager.h"
#include "screens/mail/MessagePopup.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(MessageCell, m_iconSprite, m_nameLabel, m_descLabel, m_timeLabel, onClick);

// A null message is still stored, which makes onClick do nothing, but the labels, the icon and the
// active state are left untouched.
void MessageCell::Show(std::shared_ptr<Message> message, MessagePopup& popup) {
  m_message = std::move(message);
  m_popup = popup;
  if (!m_message) return;
  SetActive(true);

  const RewardResult& reward = m_message->RewardResult;
  TQUtil::SetRewardIconAtlas(m_iconSprite, reward.RewardType, reward.ID);
  Util::SetUISpriteFileName(m_iconSprite, TQUtil::GetRewardIcon(reward.RewardType, reward.ID), true);
  m_iconSprite->Object().SetScale(TQUtil::GetRewardScale(reward.RewardType));

  // Used as the time left, not as a date: its days, hours and minutes go straight into the label.
  const TimeSpan left = m_message->expireTime;
  m_nameLabel->SetText(m_message->text());
  m_descLabel->SetText(TQUtil::GetRewardAmountText(reward.RewardType, reward.ID, reward.Value));
  m_timeLabel->SetText(LangPack::Format("MailTimeLeft", left.Days(), left.Hours(), left.Minutes()));
}

// What finds no room waits in the overflow storage, as a coupon's cars do.
void MessageCell::onClick() {
  if (!m_message) return;
  PlayClick();
  // The mailbox and the reward are captured by value, since a later Show may give this cell
  // another message before the reply comes.
  MessageManager::Instance().ReceiveMessage(m_message, [mailbox = m_popup, reward = m_message->RewardResult](
                                                           GiftClaims::Outcome outcome, const JSONObject& reply) {
    if (outcome == GiftClaims::Outcome::Kept) return TQWWW::instance().WarnInstead(KeptClaimText(reply, "GiftKept"));
    if (outcome == GiftClaims::Outcome::Refused) {
      // The server no longer holds it, and the gift has left the mailbox: asking again would not help.
      const bool isGone = reply.GetInt("code") == static_cast<int>(ReplyCode::NotFound);
      AlertManager::Show(AlertType::Warning,
                         ServerRefusalText(reply).value_or(LangPack::Get(isGone ? "MailGiftGone" : "MailClaimFail")));
      // Other refusals end here and the message stays listed, so it can be claimed again. A gift
      // that is gone goes on to the refresh, which takes its row away.
      if (!isGone) return;
    }
    if (mailbox) mailbox->Refresh();
    BadgeManager::RefreshBadges();
    // An empty text means there is nothing to tell the player about where the gift waits.
    if (const std::string waits = TQUtil::WhereGiftsWait({reward}); !waits.empty()) {
      AlertManager::Show(AlertType::Normal, waits);
    }
  });
}

}  // namespace torqlet
