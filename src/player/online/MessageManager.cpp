/*
 * Keeps the player's mailbox in memory and hands claims on it to GiftClaims. GetMessages asks the
 * server again once the list is too old, and TakeList replaces it, setting the weekly ranking's
 * message apart. The claim methods do not touch the held messages themselves; RemoveMessage takes
 * one out.
 */
#include "player/online/MessageManager.h"

#include "data/tables/CarTable.h"
#include "engine/core/Format.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "net/TQWWW.h"
#include "player/online/GiftClaims.h"
#include "player/util/Icons.h"
#include "player/util/Popups.h"
#include "player/util/Rewards.h"
#include "player/wiring/PopupArguments.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

void ShowReward(const Message& message) {
  TQUtil::ShowGranted(LangPack::Get("RewardTitle"), message.text(), {message.RewardResult});
}

}  // namespace

void MessageManager::GetMessages(Callback callback) {
  const double age = (DateTime::Now() - m_loadTime).TotalSeconds();
  // A clock that was set back gives a negative age. That counts as stale, or the old list would be
  // held until the clock caught up.
  if (age >= 0 && age <= RELOAD_INTERVAL_SEC) {
    if (callback) callback(true);
    return;
  }
  // First, so that a claim the server has committed is not listed again.
  GiftClaims::Instance().ResendAll();
  TQWWW::instance().Send(Config::URL_MESSAGE_GET, {}, [this, callback](bool ok, const JSONObject& reply) {
    // The load time moves only with an accepted reply, so after a refusal or a failed transfer the
    // next call asks again.
    if (ok && reply.GetBoolean("success")) TakeList(reply);
    if (callback) callback(ok);
  });
}

void MessageManager::TakeList(const JSONObject& reply) {
  m_loadTime = DateTime::Now();
  m_messages.clear();
  for (const JSONObject& entry : reply.GetJSONList("result").value_or(std::vector<JSONObject>())) {
    auto message = std::make_shared<Message>(entry);
    if (static_cast<int>(message->RewardResult.RewardType) == Config::PVP_REWARD_MESSAGE_ITEMTYPE) {
      // Should a list hold several of these, the last one is kept.
      m_pvpRewardMessage = std::move(message);
    } else {
      m_messages.push_back(std::move(message));
    }
  }
}

void MessageManager::ReceiveMessage(const std::shared_ptr<Message>& message, GiftClaims::Answer callback,
                                    bool isShowRewardPopup) {
  // Without a message nothing is sent, and the callback is not called either.
  if (!message) return;
  const RewardResult& reward = message->RewardResult;
  const JSONObject item{
      {"itemType", static_cast<int>(reward.RewardType)}, {"itemId", reward.ID}, {"itemValue", reward.Value}};
  // The lambda holds its own shared pointer, so the text and reward can still be shown if a fetch
  // has replaced the list before the answer comes.
  GiftClaims::Instance().ClaimMessage(message->id, item, std::nullopt,
                                      [=](GiftClaims::Outcome outcome, const JSONObject& reply) {
                                        if (outcome == GiftClaims::Outcome::Granted && isShowRewardPopup)
                                          ShowReward(*message);
                                        if (callback) callback(outcome, reply);
                                      });
}

void MessageManager::ClaimWeeklyPrize(const std::shared_ptr<Message>& message, int poolId,
                                      GiftClaims::Answer callback) {
  if (!message) return;
  // The item stays empty and the pool id is given, the reverse of ReceiveMessage. No popup is
  // opened from here.
  GiftClaims::Instance().ClaimMessage(message->id, {}, poolId, std::move(callback));
}

void MessageManager::RemoveMessage(const std::shared_ptr<Message>& message) {
  // By id, as a fetch may have replaced the records since the caller took this one.
  if (message) RemoveMessage(message->id);
}

void MessageManager::RemoveMessage(int id) {
  // The null test is for the weekly message, which is often not there. An id found nowhere removes
  // nothing.
  const auto isIt = [id](const auto& kept) { return kept && kept->id == id; };
  if (isIt(m_pvpRewardMessage)) {
    m_pvpRewardMessage = nullptr;
  } else {
    std::erase_if(m_messages, isIt);
  }
}

}  // namespace torqlet
