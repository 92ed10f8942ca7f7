#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/ZN_Singleton.h"
#include "player/online/GiftClaims.h"
#include "player/online/Message.h"

namespace torqlet {
class JSONObject;
}

namespace torqlet {

/// The mailbox. It lives on the server and is never saved here. Without a network the callbacks are not called.
class MessageManager : public ZN_Singleton<MessageManager> {
 public:
  using Callback = std::function<void(bool)>;

  static constexpr int RELOAD_INTERVAL_SEC = 60;

  /// Fetches the list unless it is fresh. The callback hears whether the transfer worked; a refusal keeps the old list.
  void GetMessages(Callback callback);
  const std::vector<std::shared_ptr<Message>>& Messages() const { return m_messages; }
  bool isNew() const { return !m_messages.empty(); }
  /// The weekly ranking's reward, which is kept apart from the list.
  const std::shared_ptr<Message>& PvpRewardMessage() const { return m_pvpRewardMessage; }

  /// Grants the reward once the server has given the message up, whether or not the caller is still there. A claim
  /// whose reply is lost is granted when it is answered later (GiftClaims); the callback hears only of this attempt.
  /// The callback also hears the server's reply, which says why when it refused.
  void ReceiveMessage(const std::shared_ptr<Message>& message, GiftClaims::Answer callback,
                      bool isShowRewardPopup = false);
  /// The same for the weekly ranking's message, which grants the reward pool `poolId` in place of its own.
  void ClaimWeeklyPrize(const std::shared_ptr<Message>& message, int poolId, GiftClaims::Answer callback);
  void RemoveMessage(const std::shared_ptr<Message>& message);
  void RemoveMessage(int id);

 private:
  void TakeList(const JSONObject& reply);

  std::vector<std::shared_ptr<Message>> m_messages;
  std::shared_ptr<Message> m_pvpRewardMessage;
  DateTime m_loadTime;
};

}  // namespace torqlet
